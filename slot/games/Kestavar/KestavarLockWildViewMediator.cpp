/*
 * Turns round 1's bus messages into calls on the view, and the view's reports into messages that
 * end a phase. Arrivals and deaths share one pattern: count the figures set going, count their
 * reports, and broadcast when the two numbers meet, or at once when no figure was started. Shots
 * raise featureProxy->surikenCount one by one until OnShootAllComplete closes the volley. A
 * missing view still ends each of these phases, so that the spin does not wait for an animation
 * that cannot play.
 */
#include "slot/games/Kestavar/KestavarLockWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Kestavar/FeatureClip.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "slot/games/Kestavar/KestavarLockWildView.h"
#include "slot/games/Kestavar/Kestavar_Round1_ScrollRoot.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot::Kestavar {

// Waits for registration because the scroll bar is reached through the view; the proxy then gets
// the bar's CloseScrollRoot.
void KestavarLockWildViewMediator::AfterRegister() {
    if (view && view->scrollUIRoot && featureProxy) featureProxy->SetUIScrollPos(view->scrollUIRoot->CloseScrollRoot);
}

void KestavarLockWildViewMediator::PlayFX(const std::string& name) {
    // An empty name means no sound, so a sound field on the view can be left blank.
    if (soundService && !name.empty()) soundService->PlayFX(name, Sound::Channel::Effets);
}

void KestavarLockWildViewMediator::OnReelSymbolSetup() {
    if (view) view->InitSymbolView(reelProxy->allSymbols);
}

void KestavarLockWildViewMediator::OnSingleReelCanStop() {
    const int32_t reel = reelProxy->reelRollingInfo.curReelIndex;
    // Only a reel about to stop in slow motion has its figures dimmed to half alpha;
    // OnSingleReelStop restores it.
    if (view && reelProxy->reelRollingInfo.NeedsSlowMotion(reel)) view->SetReelAphla(reel, true);
}

void KestavarLockWildViewMediator::OnSingleReelStop() {
    // Full alpha is set on every stopped reel, dimmed or not, so no record of the dimmed ones is
    // needed.
    if (view) view->SetReelAphla(reelProxy->reelRollingInfo.curReelIndex, false);
}

void KestavarLockWildViewMediator::OnRequestShowStartBoard() {
    if (view && view->scrollUIRoot) {
        view->scrollUIRoot->gameObject()->SetActive(true);
        view->scrollUIRoot->NewStart();
    }
}

void KestavarLockWildViewMediator::OnFeatureStart() {
    // No arrivals are played on this path, so the proxy is told to update its count and the phase
    // ends at once.
    if (!view || view->skipFeatrue) {
        featureProxy->UpdateSurikenCount();
        if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_FEATURE_COMPELET);
        return;
    }
    // Starts both counts afresh for each spin. OnRecovery also raises newWildCount, and a leftover
    // from there would distort this spin's comparison.
    newWildCount = 0;
    curWildShowed = 0;
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (screen[reel][row] == SymbolID::Wild &&
                !view->IsShown(static_cast<int32_t>(reel), static_cast<int32_t>(row))) {
                ++newWildCount;
                view->PlayNewWild(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            }
    // One sound covers all arrivals of the spin. With none, no figure will report back, so the
    // completion is sent from the other branch.
    if (newWildCount > 0) {
        PlayFX(view->kestavarHide_Sound);
    } else if (listener) {
        listener->Broadcast(Feature_Round1_Kestavar::ON_FEATURE_COMPELET);
    }
}

void KestavarLockWildViewMediator::OnNewWildShown() {
    ++curWildShowed;
    // Equality lets the message go out on the report that completes the count: with two new
    // figures, on the second.
    if (curWildShowed == newWildCount && listener) listener->Broadcast(Feature_Round1_Kestavar::ON_FEATURE_COMPELET);
}

void KestavarLockWildViewMediator::OnShootTime() {
    if (view)
        view->WildShoot();
    else
        OnShootAllComplete();
}

void KestavarLockWildViewMediator::OnShuriKenShooted() {
    // Raised before the view is told, because without a bar the last shot runs straight on into
    // OnShootAllComplete, which reads this count.
    featureProxy->surikenCount += 1;
    if (view) view->AddTopShuriken();
}

void KestavarLockWildViewMediator::OnShootAllComplete() {
    // At kMostDarts or more, the sound for going early to round 2 is played.
    if (featureProxy->surikenCount >= FeatureProxy::kMostDarts && view) PlayFX(view->earlyGotoR2_Sound);
    // Set before the broadcast, so that listeners already find the darts marked as counted.
    featureProxy->dartsCounted = true;
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_SHOOT_AllCOMPELET);
    // Takes away the mask that WildShoot put up.
    if (view) view->SetMask(0);
}

void KestavarLockWildViewMediator::OnDeathTime() {
    // Both counts belong to one spin's deaths and are compared for equality, so they are cleared
    // together.
    needDeathCount = 0;
    DeathCount = 0;
    if (view && !view->skipFeatrue) {
        const auto& dying = featureProxy->needDeathKestavarPos;
        for (size_t reel = 0; reel < dying.size(); ++reel)
            for (size_t row = 0; row < dying[reel].size(); ++row)
                if (dying[reel][row]) {
                    ++needDeathCount;
                    view->LetKestavarDaeth(static_cast<int32_t>(reel), static_cast<int32_t>(row));
                }
        // With figures dying, the phase is left open and OnDeathShown ends it after the last
        // report.
        if (needDeathCount > 0) {
            PlayFX(view->kestavarDeath_Sound);
            return;
        }
    }
    // Reached without a view, with skipFeatrue set or with no figure to die; nothing would report
    // then, so the phase ends here.
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::ON_DEATH_COMPELET);
}

void KestavarLockWildViewMediator::OnDeathShown() {
    ++DeathCount;
    if (DeathCount == needDeathCount && listener) listener->Broadcast(Feature_Round1_Kestavar::ON_DEATH_COMPELET);
}

void KestavarLockWildViewMediator::OnShowWin() {
    // Figures that died this spin have stayed visible until now; the wilds set on the reels take
    // over from them.
    if (view) view->OnShowWinToHideSymbole();
}

void KestavarLockWildViewMediator::OnRound1Over() {
    if (view && view->scrollUIRoot) view->scrollUIRoot->FadeOutView();
}

void KestavarLockWildViewMediator::OnRequestShowCompleteBoard() {
    // Clears the standing figures as soon as the complete board is requested.
    if (view) view->ResetAllSymbol();
}

void KestavarLockWildViewMediator::OnCompleteBoardComplete() {
    // Ten darts are the fewest that start round 2's music; with 9 it is not started.
    if (featureProxy->surikenCount > 9 && view && soundService && !view->r2BGM_Sound.empty())
        if (std::shared_ptr<SoundBehavior> music = soundService->PlayBGM(view->r2BGM_Sound)) music->Fade(0.5f, 1, 0.5f);
    std::vector<engine::Vector3> positions;
    if (view && view->scrollUIRoot)
        for (const auto& target : view->scrollUIRoot->closeScrollsTarget)
            if (target) positions.push_back(target->position());
    // A null target leaves the list short, and a short list is not stored, so the proxy gets a
    // position for each of the kMostScrolls scrolls or no new list at all.
    if (positions.size() == static_cast<size_t>(FeatureProxy::kMostScrolls))
        featureProxy->SetscrollPositions(std::move(positions));
    // Sent whether or not the music or the positions were available.
    if (listener) listener->Broadcast(ReelEvent::FORCE_ALL_REEL_STOP);
}

void KestavarLockWildViewMediator::OnRecovery() {
    const int32_t index = recoveryProxy->recoveryInfo.freeResultIndex;
    if (spinProxy->roundInfo) featureProxy->freeGameRoundOneCount = spinProxy->roundInfo->totalRound;
    // At index 0 no figures are restored, and only the dart count and the bar are set below.
    if (index != 0 && view) {
        const FigureGrid grid = featureProxy->GetRecoveryLockWildViewPosition();
        for (size_t reel = 0; reel < grid.size(); ++reel)
            for (size_t row = 0; row < grid[reel].size(); ++row)
                if (grid[reel][row] == 1 && !view->IsShown(static_cast<int32_t>(reel), static_cast<int32_t>(row))) {
                    ++newWildCount;
                    view->PlayNewWild(static_cast<int32_t>(reel), static_cast<int32_t>(row));
                }
    }
    // Asks for the count at the entry before the recovered index: index 4 reads entry 3. The value
    // is assigned, not added, so recovering twice does not double the darts.
    featureProxy->surikenCount = featureProxy->GetRoundSurikenCount(index - 1);
    // The bar is handed the whole restored count, with no figure throwing.
    if (view && view->scrollUIRoot) view->scrollUIRoot->RecoveryTopUI(featureProxy->surikenCount);
}

void KestavarLockWildViewMediator::OnPowerCardEffect() {
    const int32_t darts = featureProxy->specialFeatureIniNumberOfDart();
    // The card's darts are added in one step, while the bar receives only the new ones: with 7
    // counted and a card of 5, the count becomes 12 and the bar is given 5.
    featureProxy->surikenCount += darts;
    if (view && view->scrollUIRoot)
        view->scrollUIRoot->ShootSuriken(darts);
    else
        OnShootAllComplete();
}

void KestavarLockWildViewMediator::OnShowBigActiveComplete() {
    if (view && view->scrollUIRoot) view->scrollUIRoot->ResetScroll();
}

void KestavarLockWildViewMediator::RequestShowBigActive() {
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::REQUEST_SHOW_BIGACTIVE);
}

void KestavarLockWildViewMediator::RequestUIMoveLeft() {
    if (listener) listener->Broadcast(Feature_Round1_Kestavar::REQUEST_UI_MOVELEFT);
}

void KestavarLockWildViewMediator::RequestChangeSymbol(int32_t x, int32_t y, int32_t symbolID) {
    ChangeSymbolInfo info;
    // This position is a cell, x the reel and y the row, and not a point in the scene as in
    // SymbolViewInfo.
    info.position = {static_cast<float>(x), static_cast<float>(y)};
    info.symbolID = symbolID;
    info.visible = true;
    reelProxy->RequestChangeSymbol(info);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarLockWildViewMediator,
            "Korvane.Slot.Kestavar.KestavarLockWildViewMediator") {
    using namespace Korvane::Slot;
    using namespace Korvane::Slot::Kestavar;
    using M = KestavarLockWildViewMediator;
    // A handler hears its message only through its listener attribute here, so a new handler needs
    // an entry too. Methods the views call directly, such as OnShuriKenShooted, have none.
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &M::recoveryProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnReelSymbolSetup", &M::OnReelSymbolSetup, {MessageListenerAttribute(ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnSingleReelCanStop", &M::OnSingleReelCanStop,
                {MessageListenerAttribute(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {MessageListenerAttribute(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnRequestShowStartBoard", &M::OnRequestShowStartBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
        .Method("OnFeatureStart", &M::OnFeatureStart,
                {MessageListenerAttribute(Feature_Round1_Kestavar::ON_FEATURE_START)})
        .Method("OnShootTime", &M::OnShootTime, {MessageListenerAttribute(Feature_Round1_Kestavar::ON_SHOOT_TIME)})
        .Method("OnDeathTime", &M::OnDeathTime, {MessageListenerAttribute(Feature_Round1_Kestavar::ON_DEATH_TIME)})
        .Method("OnShowWin", &M::OnShowWin, {MessageListenerAttribute(WinEvent::ON_SHOW_WIN)})
        .Method("OnRound1Over", &M::OnRound1Over, {MessageListenerAttribute(Feature_Round1_Kestavar::ON_ROUND1_OVER)})
        .Method("OnRequestShowCompleteBoard", &M::OnRequestShowCompleteBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
        .Method("OnCompleteBoardComplete", &M::OnCompleteBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)})
        .Method("OnRecovery", &M::OnRecovery, {MessageListenerAttribute(Feature_Round1_Kestavar::REQUEST_RECOVERY)})
        .Method("OnPowerCardEffect", &M::OnPowerCardEffect,
                {MessageListenerAttribute(Feature_Round1_Kestavar::REQUEST_POWER_CARD_EFFECT)})
        .Method("OnShowBigActiveComplete", &M::OnShowBigActiveComplete,
                {MessageListenerAttribute(Feature_Round1_Kestavar::ON_SHOW_BIGACTIVE_COMPLETE)});
}
