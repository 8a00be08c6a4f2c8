/*
 * Runs the free game's feature: a start notice leads through the wild hit, the figure, the
 * expanding wild and the lights that change symbols, and ends in a complete notice. Each step
 * starts the next from the end of its animation or from a delay, and steps that do not apply are
 * passed over toward that same notice. The lights run side by side and share two counters, which
 * tell when the last one has ended. A roll of the reels or a completed board resets the counters
 * and the visuals.
 */
#include "slot/games/Ombrettu/Slot82_FreeGameViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/KeptView.h"

namespace {

using L = MessageListenerAttribute;
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

void Slot82_FreeGameViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    // The free board's reels do not redraw from the base screen.
    reelProxy->refreshScreenSymbol.reset();
    reelProxy->refreshScreenSymbol_DampingSymbol.reset();
    // The symbols may be set up before or after this view registers. If they are already there the
    // pool is built now, otherwise OnSymbolSetUp builds it.
    if (view && !reelProxy->allSymbols.empty()) view->InitLightPool(reelProxy->allSymbols);
}

void Slot82_FreeGameViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    // The delays call back into this mediator, so one left alive would carry on the feature after
    // its board has gone. Ended delays also stay in the list until this point.
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
    ForgetView(view, leaving);
}

void Slot82_FreeGameViewMediator::OnSymbolSetUp() {
    if (view) view->InitLightPool(reelProxy->allSymbols);
}

void Slot82_FreeGameViewMediator::ShakeScreen() {
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

// True when no symbol changes, or in a last round where NoSymbolWinWithM holds. A last round with
// a change and NoSymbolWinWithM false still gets its lights.
bool Slot82_FreeGameViewMediator::SkipsLevelUp() const {
    return !featureProxy->isChangeSymbol() || (featureProxy->IsLastRound() && featureProxy->NoSymbolWinWithM());
}

void Slot82_FreeGameViewMediator::OnFeatrueStart() {
    const bool haveWin = winproxy->haveWin;
    // A last round without a win is skipped even if a symbol would change. In other rounds a
    // symbol change is enough by itself, while a wild without a change also needs a win:
    // isShowWild true with haveWin false is skipped.
    const bool skip = !view || !view->IsShowFeatrue || (featureProxy->IsLastRound() && !haveWin) ||
                      (!featureProxy->isChangeSymbol() && !(featureProxy->isShowWild() && haveWin));
    if (skip) {
        // Sent even though nothing is shown, so that whoever waits for the feature can go on.
        if (listener) listener->Broadcast(FeatureEvent::FREEGAME_FEATURE_COMPLETE);
        return;
    }
    if (soundService) soundService->PlayFX(view->wildHit_Sound);
    // x is the reel and y the row. A position off the board gives a null light, hence the tests
    // below.
    const engine::Vector2 at = featureProxy->wildHitPos();
    SymbolView* light = view->Light(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    if (light) light->gameObject()->SetActive(true);
    PlayThen(light, ClipName(FreeGameClipName::Free_SymbolWWHit), [this, light] {
        // This light belongs to the pool that LightUp draws from, so it is stopped and hidden
        // before the next step begins.
        if (light) {
            light->StopAnimation();
            light->gameObject()->SetActive(false);
        }
        OnWildHitComplete();
    });
}

void Slot82_FreeGameViewMediator::OnWildHitComplete() {
    // Tested before isChangeSymbol, so such a last round goes straight to the wild without the
    // figure even when a symbol would change. SkipsLevelUp then leaves out the lights as well.
    if (featureProxy->IsLastRound() && featureProxy->NoSymbolWinWithM()) return Expand();
    if (featureProxy->isChangeSymbol()) return ShowFigure();
    Expand();
}

void Slot82_FreeGameViewMediator::ShowFigure() {
    if (!view) return Expand();
    if (view->bigOmbrettu) view->bigOmbrettu->gameObject()->SetActive(true);
    if (soundService) soundService->PlayFX(view->ombrettuShow_Sound);
    PlayThen(view->bigOmbrettu.Get(), ClipName(FreeGameClipName::Free_SymbolWWEXShow), [this] {
        // The wild is started before the figure is hidden, so the board is not left without both.
        // The view is tested again because it may have left while the clip played.
        Expand();
        if (view && view->bigOmbrettu) view->bigOmbrettu->gameObject()->SetActive(false);
    });
}

void Slot82_FreeGameViewMediator::Expand() {
    if (!view) return OnWildEXComplete();
    if (soundService) soundService->PlayFX(view->WildEX_Sound);
    // Stays active after its clip; RespinViewReset hides it.
    if (view->WildExtend) view->WildExtend->gameObject()->SetActive(true);
    PlayThen(view->WildExtend.Get(), ClipName(RespinClipName::Base_SymbolWWEX), [this] { OnWildEXComplete(); });
}

void Slot82_FreeGameViewMediator::OnWildEXComplete() {
    if (SkipsLevelUp()) return OnFoodUpComplete();
    const auto& screen = spinProxy->screenSymbol;
    // Symbols step down by one id: with ChangeID 4, the cells showing 5 are lit and become 4.
    const int32_t from = featureProxy->ChangeID() + 1;
    tempHideSymbolViews.clear();
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (screen[reel][row] == from)
                tempHideSymbolViews.emplace_back(static_cast<int32_t>(reel), static_cast<int32_t>(row));
    curPotCount = 0;
    // Set before any light is started, because OnLightOver compares against it.
    targetPotCount = static_cast<int32_t>(tempHideSymbolViews.size());
    // With no cell to light, OnLightOver would never run to continue the chain, so it continues
    // here.
    if (targetPotCount == 0) return OnFoodUpComplete();
    const float interval = view ? view->lightInterval : 0.0f;
    int32_t n = 0;
    for (const auto& [reel, row] : tempHideSymbolViews) {
        // Counted up before use, so even the first light waits one interval: at 0.1, three cells
        // start at 0.1, 0.2 and 0.3, reel by reel.
        ++n;
        delays_.push_back(
            engine::Tweens::DelayedCall(interval * static_cast<float>(n), [this, reel, row] { LightUp(reel, row); }));
    }
}

void Slot82_FreeGameViewMediator::LightUp(int32_t reel, int32_t row) {
    if (soundService && view) soundService->PlayFX(view->lightShow_Sound);
    SymbolView* light = view ? view->Light(reel, row) : nullptr;
    if (light) light->gameObject()->SetActive(true);
    PlayThen(light, ClipName(FreeGameClipName::Free_SymbolFoodLvUp), [this, light, reel, row] {
        // The symbol is changed between the two clips, once the level-up clip has ended and before
        // the closing clip starts.
        ChangeSymbolInfo info;
        info.position = {static_cast<float>(reel), static_cast<float>(row)};
        info.symbolID = featureProxy->ChangeID();
        info.visible = true;
        reelProxy->RequestChangeSymbol(info);
        PlayThen(light, ClipName(FreeGameClipName::Free_SymbolFoodLvUpOver), [this, light] { OnLightOver(light); });
    });
}

void Slot82_FreeGameViewMediator::OnLightOver(SymbolView* light) {
    if (light) light->gameObject()->SetActive(false);
    // Only the last light to end goes on: with three cells the counts 1 and 2 do nothing and 3
    // continues. After a reset both counters are 0, so a late light counts 1 against 0 and does
    // not complete the feature.
    if (++curPotCount == targetPotCount) OnFoodUpComplete();
}

void Slot82_FreeGameViewMediator::OnFoodUpComplete() {
    constexpr int32_t SECOND_MUSIC_LEVEL = 4;
    // Also reached when no cell was lit, so the music depends on the id alone and not on the
    // lights.
    if (featureProxy->ChangeID() == SECOND_MUSIC_LEVEL && soundService && view)
        soundService->PlayBGM(view->freeGameBg2_Sound);
    tempHideSymbolViews.clear();
    curPotCount = targetPotCount = 0;
    const float wait = view ? view->waitTime : 0.0f;
    // Goes through a delay, so a board that deregisters during the wait sends no complete notice.
    delays_.push_back(engine::Tweens::DelayedCall(wait, [this] { Complete(); }));
}

void Slot82_FreeGameViewMediator::Complete() {
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_FEATURE_COMPLETE);
}

void Slot82_FreeGameViewMediator::RespinViewReset() {
    // Cleared before the view test, so the progress is reset even when no view is registered.
    curPotCount = targetPotCount = 0;
    tempHideSymbolViews.clear();
    if (!view) return;
    if (view->WildExtend) view->WildExtend->gameObject()->SetActive(false);
    for (auto& reel : view->lightPool)
        for (auto& light : reel)
            if (light) light->StopAnimation();
}

}  // namespace Korvane::Slot::Ombrettu

// Binds the handlers to their notices. RespinViewReset listens to two, the start of a roll and the
// completed board, so it has to stand being run twice in a row.
ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_FreeGameViewMediator, "Korvane.Slot.Ombrettu.Slot82_FreeGameViewMediator") {
    using M = O::Slot82_FreeGameViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("luckyWinProxy", &M::luckyWinProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("winproxy", &M::winproxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnFeatrueStart", &M::OnFeatrueStart, {L(O::FeatureEvent::FREEGAME_FEATURE_START)})
        .Method("OnSymbolSetUp", &M::OnSymbolSetUp, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("RespinViewReset", &M::RespinViewReset,
                {L(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING),
                 L(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
}
