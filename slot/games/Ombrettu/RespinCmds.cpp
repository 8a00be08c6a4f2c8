/*
 * Runs the steps of a respin round, a free round's feature and the recovery of an interrupted one
 * as commands. A step with an animation broadcasts a request to the board and stays open until the
 * board's closing message calls its second method; the plain steps finish inside Execute. Data
 * passes between them through shared proxies: the whole win is set aside in
 * featureProxy->respinAndBaseTotalWin before the respin and put back into playerTotalWin after it,
 * and the feature kind travels as text in recoveryInfo.extraInfo.
 */
#include "slot/games/Ombrettu/RespinCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

namespace Korvane::Slot::Ombrettu {

namespace {

using ProtocolScreen = std::vector<std::optional<std::vector<int32_t>>>;

// An absent screen gives an empty grid and an absent reel an empty one, so the reels after it keep
// their index.
std::vector<std::vector<int32_t>> ToGrid(const std::optional<ProtocolScreen>& screen) {
    std::vector<std::vector<int32_t>> grid;
    for (const auto& reel : screen.value_or(ProtocolScreen{})) grid.push_back(reel.value_or(std::vector<int32_t>{}));
    return grid;
}

// Every reel comes out present, so a reel that was absent before ToGrid returns from the round
// trip as an empty list.
ProtocolScreen FromGrid(const std::vector<std::vector<int32_t>>& grid) {
    ProtocolScreen screen;
    for (const auto& reel : grid) screen.emplace_back(reel);
    return screen;
}

// The pointer leads into the spin's own entity: a write through it changes the stored result, and
// it holds only while that result is not replaced. Null when there is no entity or no result.
Protocol::SpinResult* ResultOf(SpinProxy& spin) {
    return spin.entity && spin.entity->spinResult ? &*spin.entity->spinResult : nullptr;
}

// A hidden cell of each reel: the row above the window is -1, the row below is the reel's rows.
constexpr int32_t ABOVE_WINDOW = -1;

}  // namespace

void ToggleDampingCells(ReelProxy& reels, bool visible) {
    for (size_t reel = 0; reel < reels.allSymbols.size(); ++reel) {
        // Rows are counted for each reel, so reels of unequal height work: a reel with 3 cells
        // toggles rows -1 and 3, one with 4 toggles -1 and 4.
        const auto rows = static_cast<int32_t>(reels.allSymbols[reel].size());
        for (int32_t row : {ABOVE_WINDOW, rows}) {
            ChangeSymbolInfo info;
            info.position = {static_cast<float>(reel), static_cast<float>(row)};
            info.visible = visible;
            reels.RequestToggleSymbol(info);
        }
    }
}

void RespinFeatureInitCmd_Ombrettu::Execute(engine::Behaviour*) {
    if (recoveryProxy->isRecoveryRound) {
        const Protocol::SpinResult* result = ResultOf(*spinProxy);
        if (result && result->baseGameResult) balanceProxy->SetWin(result->baseGameResult->baseGameTotalWin);
        if (listener) listener->Broadcast(UIEvent::REFRESH_CBW);
    }
    ToggleDampingCells(*reelProxy, false);
    if (listener) {
        listener->Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
        listener->Broadcast(FeatureEvent::ON_RESPIN_INIT);
    }
    SetisJobComplete(true);
}

void RespinShowDampingSymbolCmd_Ombrettu::Execute(engine::Behaviour*) {
    ToggleDampingCells(*reelProxy, true);
    SetisJobComplete(true);
}

// The job stays open after the broadcast until ON_POT_CORVERCOMPLETE calls OnPotCoverComplete. The
// board sends that message even when it finds no symbol to cover.
void RespinPreSpinCmd_Ombrettu::Execute(engine::Behaviour*) {
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isGamePlaying = true;
    // The respin board answers; without one the respin goes on at once.
    if (!listener || !listener->Broadcast(FeatureEvent::ON_RESPIN_SHOWOMBRETTU)) OnPotCoverComplete();
}

void RespinPreSpinCmd_Ombrettu::OnPotCoverComplete() { SetisJobComplete(true); }

// A false return from Broadcast is taken as nobody listening, so the handler is called directly
// and the flow does not hang. Otherwise the board reports back once its last pot has opened.
void RespinAfterScatter_Ombrettu::Execute(engine::Behaviour*) {
    if (!listener || !listener->Broadcast(FeatureEvent::SHOW_POT_OPEN)) OnShowPotOpenComplete();
}

void RespinAfterScatter_Ombrettu::OnShowPotOpenComplete() { SetisJobComplete(true); }

void Respin_ShowAllWinCmd_Ombrettu::Execute(engine::Behaviour*) {
    featureProxy->ResetWinInfoSymbolID();
    // Without a win display nobody answers; the respin ends at once.
    if (!listener || !listener->Broadcast(WinEvent::REQUEST_SHOW_ALL_WIN)) OnShowAllWinComplete();
}

// Reached from the win display's message or directly from Execute. The guard drops a repeated
// message, which would otherwise apply the win, the screens and the state change again.
void Respin_ShowAllWinCmd_Ombrettu::OnShowAllWinComplete() {
    if (isJobComplete()) return;
    Protocol::SpinResult* result = ResultOf(*spinProxy);
    // RespinWinBalanceCmd_Ombrettu or the recovery set-up must have filled respinAndBaseTotalWin
    // by now, since the former cuts playerTotalWin down to the base win.
    if (result) result->playerTotalWin = featureProxy->respinAndBaseTotalWin;
    if (scrollingProxy) scrollingProxy->SetCustomScrollingSetting(nullptr);
    // The base screen becomes the respin's: mysteries as the change symbol, wilds as the stand-in.
    ReplaceSymbol(spinProxy->screenSymbol, Id(SymbolID::Mystry), featureProxy->ChangeID());
    ReplaceSymbol(spinProxy->screenSymbol, Id(SymbolID::Wild), Id(SymbolID::DummyWild));
    // Both replacements have to be done first, because the reels' refresh screen and the base
    // result take the same finished grid.
    reelProxy->refreshScreenSymbol = spinProxy->screenSymbol;
    if (result && result->baseGameResult) result->baseGameResult->screenSymbol = FromGrid(spinProxy->screenSymbol);
    if (listener) listener->Broadcast(FeatureEvent::RESPIN_RESET);
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::FeatureComplete);
}

// Take a base win of 200 in a total of 1500, in the Base scene with a respin: the field and
// totalWin become 200, respinAndBaseTotalWin keeps 1500, and playerTotalWin is read back from the
// balance. Without a respin the field takes the full 1500. A scene other than Free and Base
// changes nothing.
void RespinWinBalanceCmd_Ombrettu::Execute(engine::Behaviour*) {
    Protocol::SpinResult* result = ResultOf(*spinProxy);
    if (gameStateProxy->curScene == GameScene::Free) {
        balanceProxy->SetWin(spinProxy->afterAccumulateWinWithoutBaseGameWin);
    } else if (gameStateProxy->curScene == GameScene::Base && result) {
        if (featureProxy->freeGameType != Kind(FreeGameType::respin)) {
            balanceProxy->SetWin(result->playerTotalWin);
        } else {
            const int64_t baseWin = result->baseGameResult ? result->baseGameResult->baseGameTotalWin : 0;
            spinProxy->totalWin = baseWin;
            balanceProxy->SetWin(baseWin);
            // The total must be saved before the next line overwrites it; in the other order the
            // respin's share would be lost.
            featureProxy->respinAndBaseTotalWin = result->playerTotalWin;
            result->playerTotalWin = balanceProxy->Win();
        }
    }
    SetisJobComplete(true);
}

// Works from the ON_RECOVERY_DATA_SETUP message, as Execute is empty. The kind is taken before the
// result is looked for, so a record without a result still sets it.
void Init_Recovery_Ombrettu::OnRecoveryDataSetup() {
    if (!recoveryProxy->isRecoverySpin) return;
    const std::string& text = recoveryProxy->recoveryInfo.extraInfo;
    if (!text.empty()) {
        // ParseKind reads back what PreSpin_Recovery_Ombrettu::Execute wrote with std::to_string.
        // A text it rejects leaves freeGameType unchanged, and the set-up goes on.
        if (const std::optional<int32_t> kind = FeatureProxy::ParseKind(text))
            featureProxy->freeGameType = *kind;
        else if (logger)
            logger->LogError("The recovery record's feature kind \"" + text + "\" is neither 0 nor 1; it is not taken");
    }
    const auto& recorded = recoveryProxy->gameRecoveryData();
    if (!recorded || !recorded->spinResponse || !recorded->spinResponse->spinResult) return;
    const Protocol::SpinResult& result = *recorded->spinResponse->spinResult;
    // A respin resumed in its own scene skips the base round that keeps the whole win aside, yet
    // its end pays that win: the record's total, which the recovery held back from the credit.
    featureProxy->respinAndBaseTotalWin = result.playerTotalWin;
    // The board's mediator reads this grid to place the wild and to find the M symbols that get a
    // pot.
    if (result.baseGameResult) reelProxy->refreshScreenSymbol = ToGrid(result.baseGameResult->screenSymbol);
}

// The flag adds 1 to the change symbol's id, and the sum has to pass 4. Id 4 gives 5 with the flag
// and so FreeGameBGM01_Sound, but 4 without it and so FreeGameBGM02_Sound. Ids from 5 up take the
// first either way, ids up to 3 the second.
std::string PreSpin_Recovery_Ombrettu::MusicFor(int32_t kind) const {
    if (kind == Kind(FreeGameType::respin)) return RespinBGM_Sound;
    constexpr int32_t FIRST_MUSIC_ABOVE = 4;
    return (featureProxy->isChangeSymbol() ? 1 : 0) + featureProxy->ChangeID() > FIRST_MUSIC_ABOVE
               ? FreeGameBGM01_Sound
               : FreeGameBGM02_Sound;
}

void PreSpin_Recovery_Ombrettu::Execute(engine::Behaviour*) {
    const int32_t kind = featureProxy->freeGameType;
    // Music that is already playing is not restarted. NO_FEATURE starts none, and the next line
    // then leaves the recovery text as it was.
    if (soundService && !soundService->IsPlayBGM() && kind != NO_FEATURE) soundService->PlayBGM(MusicFor(kind));
    if (kind != NO_FEATURE) recoveryProxy->recoveryInfo.extraInfo = std::to_string(kind);
    Protocol::SpinResult* result = ResultOf(*spinProxy);
    if (result && result->baseGameResult) {
        auto screen = ToGrid(result->baseGameResult->screenSymbol);
        ReplaceSymbol(screen, Id(SymbolID::Mystry), featureProxy->ChangeID());
        result->baseGameResult->screenSymbol = FromGrid(screen);
    }
    SetisJobComplete(true);
}

void FreeGame_AfterScatter_Ombrettu::Execute(engine::Behaviour*) {
    // The free board answers; without one the round's wins follow at once.
    if (!listener || !listener->Broadcast(FeatureEvent::FREEGAME_FEATURE_START)) OnFeatureComplete();
}

void FreeGame_AfterScatter_Ombrettu::OnFeatureComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot::Ombrettu

namespace {
using L = MessageListenerAttribute;
namespace O = Korvane::Slot::Ombrettu;
}  // namespace

// The strings are the names the reflection table uses, so renaming a C++ member alone does not
// change them. Execute uses the proxies without a null check and relies on their injection;
// listener comes from a base class.
ENGINE_TYPE(Korvane::Slot::Ombrettu::RespinFeatureInitCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.RespinFeatureInitCmd_Ombrettu") {
    using C = O::RespinFeatureInitCmd_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("balanceProxy", &C::balanceProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::RespinShowDampingSymbolCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.RespinShowDampingSymbolCmd_Ombrettu") {
    using C = O::RespinShowDampingSymbolCmd_Ombrettu;
    type.Base<Korvane::ICommand>().Field("reelProxy", &C::reelProxy, {{"inject"}});
}

// This binding lets the board close the job; without it the command would stay open once a
// listener has taken the request.
ENGINE_TYPE(Korvane::Slot::Ombrettu::RespinPreSpinCmd_Ombrettu, "Korvane.Slot.Ombrettu.RespinPreSpinCmd_Ombrettu") {
    using C = O::RespinPreSpinCmd_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("slotAgentProxy", &C::slotAgentProxy, {{"inject"}})
        .Method("OnPotCoverComplete", &C::OnPotCoverComplete, {L(O::FeatureEvent::ON_POT_CORVERCOMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::RespinAfterScatter_Ombrettu, "Korvane.Slot.Ombrettu.RespinAfterScatter_Ombrettu") {
    using C = O::RespinAfterScatter_Ombrettu;
    type.Base<Korvane::ICommand>().Method("OnShowPotOpenComplete", &C::OnShowPotOpenComplete,
                                          {L(O::FeatureEvent::ON_SHOW_POT_OPEN_COMPLETE)});
}

// OnShowAllWinComplete tests scrollingProxy for null but uses spinProxy, gameStateProxy,
// featureProxy and reelProxy directly, so those four must be injected before the command runs.
ENGINE_TYPE(Korvane::Slot::Ombrettu::Respin_ShowAllWinCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.Respin_ShowAllWinCmd_Ombrettu") {
    using C = O::Respin_ShowAllWinCmd_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("LuckyWinProxy", &C::LuckyWinProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("scrollingProxy", &C::scrollingProxy, {{"inject"}})
        .Method("OnShowAllWinComplete", &C::OnShowAllWinComplete,
                {L(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::RespinWinBalanceCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.RespinWinBalanceCmd_Ombrettu") {
    using C = O::RespinWinBalanceCmd_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &C::balanceProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::Init_Recovery_Ombrettu, "Korvane.Slot.Ombrettu.Init_Recovery_Ombrettu") {
    using C = O::Init_Recovery_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Method("OnRecoveryDataSetup", &C::OnRecoveryDataSetup,
                {L(Korvane::Slot::RecoveryProxyEvent::ON_RECOVERY_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::PreSpin_Recovery_Ombrettu, "Korvane.Slot.Ombrettu.PreSpin_Recovery_Ombrettu") {
    using C = O::PreSpin_Recovery_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("soundService", &C::soundService, {{"inject"}})
        .Field("FreeGameBGM01_Sound", &C::FreeGameBGM01_Sound)
        .Field("FreeGameBGM02_Sound", &C::FreeGameBGM02_Sound)
        .Field("RespinBGM_Sound", &C::RespinBGM_Sound);
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::FreeGame_AfterScatter_Ombrettu,
            "Korvane.Slot.Ombrettu.FreeGame_AfterScatter_Ombrettu") {
    using C = O::FreeGame_AfterScatter_Ombrettu;
    type.Base<Korvane::ICommand>().Method("OnFeatureComplete", &C::OnFeatureComplete,
                                          {L(O::FeatureEvent::FREEGAME_FEATURE_COMPLETE)});
}
