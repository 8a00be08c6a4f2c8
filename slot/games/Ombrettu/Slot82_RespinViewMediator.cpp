/*
 * Runs a respin from its messages: the wild's expansion, the pots that cover M symbols with
 * mysteries, the near-win pots while reels stop, and the opening that turns mysteries into the
 * change symbol. Each pot phase hides its reel cells, records them in tempHideSymbolViews, counts
 * ended clips in curPotCount up to targetPotCount, and ends in Finish, which broadcasts the
 * phase's notice after a delay. The two phases share that list and those counters, so one must end
 * before the other begins. Reel cells are altered only by requests to the reel proxy, while the
 * view supplies the pots.
 */
#include "slot/games/Ombrettu/Slot82_RespinViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/win/LuckyWinProxy.h"

namespace {

using L = MessageListenerAttribute;
namespace O = Korvane::Slot::Ombrettu;
using Korvane::Slot::ReelEvent;

}  // namespace

namespace Korvane::Slot::Ombrettu {

void Slot82_RespinViewMediator::Register(IView* registered) {
    // The base call comes before the type check, so the button bar is registered too although it
    // is not stored as the view.
    IMediator::Register(registered);
    auto* respin = dynamic_cast<Slot82_RespinView*>(registered);
    if (!respin) return;  // the button bar only puts the mediator on the bus
    view = respin;
    expansionDone_ = reelsRolling_ = false;
    // If SetSymbolPos ran earlier, the board is built here; otherwise its pots are made when
    // OnSymbolSetUp fires.
    if (!symbolsPos.empty()) {
        view->InitPotPool(symbolsPos);
        if (reelProxy->refreshScreenSymbol) view->InitWildSymbol(*reelProxy->refreshScreenSymbol, symbolsPos);
    }
}

void Slot82_RespinViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    // A notice still waiting in Finish would otherwise be broadcast after the board has left.
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
    ForgetView(view, leaving);
}

void Slot82_RespinViewMediator::OnSymbolSetUp() {
    if (view) view->InitPotPool(reelProxy->allSymbols);
}

void Slot82_RespinViewMediator::OnPreSpinShowOmbrettu() {
    if (soundService && view) soundService->PlayFX(view->respinWWEXShow_Sound);
    // Cleared before the clips start, because their callback can arrive during the call and set it
    // again.
    expansionDone_ = false;
    // With no board there is no clip to wait for, so the expansion counts as done and the reels
    // are not held up.
    if (!view) return OnWildExpanded();
    view->ShowOmbrettu([this] { OnWildExpanded(); });
}

void Slot82_RespinViewMediator::OnWildExpanded() {
    expansionDone_ = true;
    // The reels take the respin's stops only while they roll; an expansion that ends first waits
    // for them, else they would never stop.
    if (reelsRolling_ && listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

// The other half of the meeting with OnWildExpanded: whichever of the two comes second sends the
// notice, so the order of rolling and expansion does not matter.
void Slot82_RespinViewMediator::OnReelStartRolling() {
    reelsRolling_ = true;
    if (expansionDone_ && listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

void Slot82_RespinViewMediator::ToggleCell(int32_t reel, int32_t row, bool visible) {
    ChangeSymbolInfo info;
    // The proxy takes the cell as a vector, with the reel in x and the row in y.
    info.position = {static_cast<float>(reel), static_cast<float>(row)};
    info.visible = visible;
    reelProxy->RequestToggleSymbol(info);
}

void Slot82_RespinViewMediator::ChangeCell(int32_t reel, int32_t row, int32_t id, bool visible) {
    ChangeSymbolInfo info;
    info.position = {static_cast<float>(reel), static_cast<float>(row)};
    info.symbolID = id;
    info.visible = visible;
    reelProxy->RequestChangeSymbol(info);
}

// Hides the reel symbol and loops a pot in its place. The hiding comes before the pot lookup, so
// callers skip the wild reel: it has no pots, and its symbol would vanish with nothing over it.
void Slot82_RespinViewMediator::CoverCellWithPot(int32_t reel, int32_t row, RespinClipName clip) {
    ToggleCell(reel, row, false);
    SymbolView* pot = view ? view->Pot(reel, row) : nullptr;
    if (!pot) return;
    pot->gameObject()->SetActive(true);
    pot->Show();
    pot->PlayAnimation(ClipName(clip), 0);
}

// Ends a pot phase: the shared list and counters are cleared at once, the notice follows after
// waitTime, or after a zero delay without a view. The notice is kept as a bare pointer, so its
// text must outlive the delay.
void Slot82_RespinViewMediator::Finish(const char* notice) {
    tempHideSymbolViews.clear();
    curPotCount = targetPotCount = 0;
    const float wait = view ? view->waitTime : 0.0f;
    delays_.push_back(engine::Tweens::DelayedCall(wait, [this, notice] {
        if (listener) listener->Broadcast(notice);
    }));
}

// Turns each M symbol on the kept screen into a mystery while its pot clip plays. The cells stay
// hidden until the last clip ends, when OnPotCovered shows them all together.
void Slot82_RespinViewMediator::OnPreSpinShowPot() {
    const auto& screen = reelProxy->refreshScreenSymbol;
    int32_t count = 0;
    tempHideSymbolViews.clear();
    if (screen)
        for (size_t reel = 0; reel < screen->size(); ++reel)
            for (size_t row = 0; row < (*screen)[reel].size(); ++row) {
                if (!IsMSymbol((*screen)[reel][row])) continue;
                const auto r = static_cast<int32_t>(reel);
                const auto w = static_cast<int32_t>(row);
                ToggleCell(r, w, false);
                ChangeCell(r, w, Id(SymbolID::Mystry), false);
                tempHideSymbolViews.emplace_back(r, w);
                ++count;
            }
    curPotCount = 0;
    // With no M symbol no clip would ever report back, so the phase is finished here.
    if (count == 0) return Finish(FeatureEvent::ON_POT_CORVERCOMPLETE);
    if (soundService && view) soundService->PlayFX(view->reSpinPotStart_Sound);
    // The target is set before the first clip starts, since a callback can run inside PlayThen.
    targetPotCount = count;
    // The loop walks a copy because the last callback leads to Finish, which clears the member
    // list.
    const std::deque<Cell> cells = tempHideSymbolViews;
    for (const auto& [reel, row] : cells) {
        SymbolView* pot = view ? view->Pot(reel, row) : nullptr;
        if (pot) pot->gameObject()->SetActive(true);
        PlayThen(pot, ClipName(RespinClipName::Base_RespinPot), [this] {
            if (++curPotCount == targetPotCount) OnPotCovered();
        });
    }
}

// Shows the mysteries before switching off their pots, then ends the phase.
void Slot82_RespinViewMediator::OnPotCovered() {
    for (const auto& [reel, row] : tempHideSymbolViews) {
        ToggleCell(reel, row, true);
        if (SymbolView* pot = view ? view->Pot(reel, row) : nullptr) pot->gameObject()->SetActive(false);
    }
    Finish(FeatureEvent::ON_POT_CORVERCOMPLETE);
}

// On a single reel's stop, puts looping pots over the mysteries seen so far if that reel is marked
// for a near win. A mark on reel 2 covers the mysteries of reels 0 and 1, as the wild reel is
// passed over.
void Slot82_RespinViewMediator::ChackLuckyWin() {
    const int32_t stopped = reelProxy->reelRollingInfo.curReelIndex;
    const auto& needs = luckyWinProxy ? luckyWinProxy->needShowLuckyWinReel : std::vector<bool>{};
    // No reel stopped yet, a missing near-win proxy or a short mark list all end here.
    if (stopped < 0 || static_cast<size_t>(stopped) >= needs.size() || !needs[static_cast<size_t>(stopped)]) return;
    const auto& screen = spinProxy->screenSymbol;
    for (int32_t reel = 0; reel <= stopped && static_cast<size_t>(reel) < screen.size(); ++reel) {
        if (reel == WILD_REEL) continue;
        for (size_t row = 0; row < screen[static_cast<size_t>(reel)].size(); ++row)
            if (screen[static_cast<size_t>(reel)][row] == Id(SymbolID::Mystry))
                CoverCellWithPot(reel, static_cast<int32_t>(row), RespinClipName::RespinPot_Loop_LuckyWin);
    }
}

// After the last stop, and only with the special near-win, the mysteries' pots play their pre-open
// state until ShowPotOpen takes over.
void Slot82_RespinViewMediator::ChackHasLuckyWin() {
    if (!luckyWinProxy || !luckyWinProxy->Reel5SpeciaHit) return;
    const auto& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel) {
        if (static_cast<int32_t>(reel) == WILD_REEL) continue;
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (screen[reel][row] == Id(SymbolID::Mystry))
                CoverCellWithPot(static_cast<int32_t>(reel), static_cast<int32_t>(row),
                                 RespinClipName::RespinPot_LuckyWinPreOpen);
    }
}

// Opens the mysteries. After a respin without a win the symbols change at once and each pot plays
// only its end clip; after a win each pot first plays a waiting clip, and the first one to end
// triggers the change.
void Slot82_RespinViewMediator::ShowPotOpen() {
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const bool wonNothing = !free || free->freeGameTotalWin == 0;
    const bool specialNearWin = luckyWinProxy && luckyWinProxy->Reel5SpeciaHit;
    const auto& screen = spinProxy->screenSymbol;
    tempHideSymbolViews.clear();
    std::vector<SymbolView*> pots;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            if (screen[reel][row] != Id(SymbolID::Mystry)) continue;
            const auto r = static_cast<int32_t>(reel);
            const auto w = static_cast<int32_t>(row);
            ToggleCell(r, w, false);
            tempHideSymbolViews.emplace_back(r, w);
            // A cell without a pot is kept as null, so this list has one entry per counted cell.
            pots.push_back(view ? view->Pot(r, w) : nullptr);
        }
    // Counted now because ShowChangeSymbol empties the list below.
    const int32_t count = static_cast<int32_t>(tempHideSymbolViews.size());
    curPotCount = 0;
    if (count == 0) return Finish(FeatureEvent::ON_SHOW_POT_OPEN_COMPLETE);
    if (wonNothing) ShowChangeSymbol();
    if (soundService && view) soundService->PlayFX(view->reSpinPotEnd_Sound);
    targetPotCount = count;
    for (SymbolView* pot : pots) {
        if (pot) pot->gameObject()->SetActive(true);
        if (wonNothing) {
            PlayThen(pot, ClipName(RespinClipName::RespinPot_End), [this, pot] { OnPotOpened(pot); });
        } else {
            // With the special near-win on, the pots already play their pre-open state.
            const RespinClipName clip =
                specialNearWin ? RespinClipName::RespinPot_LuckyWinPreOpen : RespinClipName::RespinPot_Loop_Normal;
            PlayThen(pot, ClipName(clip), [this, pot] { OnPotBeforeOpenEnded(pot); });
        }
    }
}

// Several pots end their waiting clip, but the symbols may change only once: the first one flips
// isChangedSymbol and the rest go straight to their end clip. Without a view the emptied list
// makes the later calls do nothing.
void Slot82_RespinViewMediator::OnPotBeforeOpenEnded(SymbolView* pot) {
    if (view && !view->isChangedSymbol) {
        view->isChangedSymbol = true;
        ShowChangeSymbol();
    } else if (!view) {
        ShowChangeSymbol();
    }
    PlayThen(pot, ClipName(RespinClipName::RespinPot_End), [this, pot] { OnPotOpened(pot); });
}

// Gives each recorded cell the change symbol and makes it visible again, ending the hiding begun
// in ShowPotOpen.
void Slot82_RespinViewMediator::ShowChangeSymbol() {
    for (const auto& [reel, row] : tempHideSymbolViews) ChangeCell(reel, row, featureProxy->ChangeID(), true);
    tempHideSymbolViews.clear();
}

void Slot82_RespinViewMediator::OnPotOpened(SymbolView* pot) {
    if (pot) pot->gameObject()->SetActive(false);
    if (++curPotCount == targetPotCount) Finish(FeatureEvent::ON_SHOW_POT_OPEN_COMPLETE);
}

void Slot82_RespinViewMediator::RespinViewReset() {
    curPotCount = targetPotCount = 0;
    tempHideSymbolViews.clear();
    // If reelsRolling_ stayed true, the next respin's expansion would let the reels stop before
    // they roll.
    expansionDone_ = reelsRolling_ = false;
    if (view) view->ResetPots();
}

void Slot82_RespinViewMediator::PlayStartSound() {
    if (soundService && view) soundService->PlaySuperFX(view->respinHit_Sound);
}

}  // namespace Korvane::Slot::Ombrettu

// These message bindings are how the phases start. OnPreSpinShowPot has none, since the view calls
// it through StartShowPot.
ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinViewMediator, "Korvane.Slot.Ombrettu.Slot82_RespinViewMediator") {
    using M = O::Slot82_RespinViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("luckyWinProxy", &M::luckyWinProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnPreSpinShowOmbrettu", &M::OnPreSpinShowOmbrettu, {L(O::FeatureEvent::ON_RESPIN_SHOWOMBRETTU)})
        .Method("OnSymbolSetUp", &M::OnSymbolSetUp, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowPotOpen", &M::ShowPotOpen, {L(O::FeatureEvent::SHOW_POT_OPEN)})
        .Method("RespinViewReset", &M::RespinViewReset, {L(O::FeatureEvent::RESPIN_RESET)})
        .Method("ChackLuckyWin", &M::ChackLuckyWin, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("ChackHasLuckyWin", &M::ChackHasLuckyWin, {L(ReelEvent::ON_ALL_REEL_STOP)})
        .Method("OnReelStartRolling", &M::OnReelStartRolling, {L(ReelEvent::ON_REEL_START_ROLLING)})
        .Method("PlayStartSound", &M::PlayStartSound, {L(Korvane::Slot::FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnRespinInit", &M::OnRespinInit, {L(O::FeatureEvent::ON_RESPIN_INIT)});
}
