/*
 * Turns a spin's reply into feature state and wins, then takes a respin from the base scene to the
 * Free scene and back. The extend info is stored as the data arrive; the parser commands then set
 * the pending kind and add the special wins. The show-win command waits for the count-up and,
 * before a respin, for the base view, and only then changes state. On the way back the init
 * command gives the base spin the respin's ways result and clears the kind. FeatureProxy links
 * these steps, so its freeGameType has to last from the trigger until the return.
 */
#include "slot/games/Ombrettu/ParseCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/ScatterTrigger.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinCells.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"
#include "slot/games/Ombrettu/Slot82_RespinViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Ombrettu {

namespace {

// BASE_RESPIN is left out: it sets the feature kind but adds no win of its own.
bool IsSpecialWin(const std::string& hit) {
    return hit == SpecialHit::RESPIN_WIN || hit == SpecialHit::FREE_GAME || hit == SpecialHit::FREE_GAME_MORE;
}

}  // namespace

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    std::string error;
    // A reply without a readable record plays as one without the feature's steps.
    auto record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(spinProxy->extendInfo, error);
    // The default record has isChangeSymbol false, so the level-up below is skipped and values of
    // the previous round don't linger.
    if (!record && logger) logger->LogError("The extendInfo " + error + "; the round plays no level-up");
    freeExtendInfo = record.value_or(FeatureExtendInfoForFreeGameResult{});
    // Stored before the broadcast at the end, so that its listeners read this round's record.
    featureProxy->SetCurrentRoundInfo(freeExtendInfo);
    SetisJobComplete(true);
    if (freeExtendInfo.isChangeSymbol && winProxy->winParseData) {
        // A level-up moves an id down by one: with changedSymbolID 3, cells holding 4 (M3) become
        // 3 (M2).
        const int32_t from = freeExtendInfo.changedSymbolID + 1;
        // The range check limits the change to M2 to M5. With changedSymbolID 1 the source would
        // be 2 (M1), which lies outside, and no cell changes.
        for (WinInfo& info : winProxy->winParseData->winInfos)
            for (WinSymbolInfo& cell : info.winSymbolPos)
                if (cell.id >= Id(SymbolID::M2) && cell.id <= Id(SymbolID::M5) && cell.id == from)
                    cell.id = freeExtendInfo.changedSymbolID;
    }
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

// The first respin or free-game trigger in the list decides the kind. FREE_GAME_MORE is not
// tested, so extra rounds leave the kind as it was, as does a spin without triggers.
void WinScatterExtraParserCmd_Ombrettu::Execute(engine::Behaviour*) {
    for (const Protocol::SpecialFeatureResult& hit : spinProxy->specialFeatureResult) {
        if (!hit.specialHitInfo || hit.specialHitInfo->empty()) continue;
        if (*hit.specialHitInfo == SpecialHit::BASE_RESPIN) {
            featureProxy->freeGameType = Kind(FreeGameType::respin);
            break;
        }
        if (*hit.specialHitInfo == SpecialHit::FREE_GAME) {
            featureProxy->freeGameType = Kind(FreeGameType::freeGame);
            break;
        }
    }
}

void WinScatterParserCmd_Ombrettu::Execute(engine::Behaviour*) {
    // Built once, on the first call. Both names map to the same kind, so extra rounds take the
    // same path as the first trigger.
    static const ScatterTriggerTable triggers{{SpecialHit::FREE_GAME, ScatterTriggerKind::FreeGame},
                                              {SpecialHit::FREE_GAME_MORE, ScatterTriggerKind::FreeGame}};
    ScatterTriggerKind kind = ScatterTriggerKind::FreeGame;
    const Protocol::SpecialFeatureResult* found = FindScatterTrigger(spinProxy->specialFeatureResult, triggers, kind);
    // Without a trigger the job ends here; with one, the rest is left to TriggerFreeGame.
    if (!found) return SetisJobComplete(true);
    WinInfo win = ParseScatterWinInfo(*found);
    // Replaces whatever credit the parse gave, and has to precede TriggerFreeGame, which receives
    // the win.
    win.winCredit = found->specialScreenWin;
    TriggerFreeGame(win);
}

void WinSpecialParserCmd_Ombrettu::Execute(engine::Behaviour*) {
    // Runs before the special wins are added, so it rewrites the wins parsed so far; the cells
    // added below are built from the screen.
    featureProxy->ResetWinInfoSymbolID();
    SetisJobComplete(true);
    for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult) {
        // The null test comes first because the text is optional and is dereferenced right after.
        if (!result.specialHitInfo || !IsSpecialWin(*result.specialHitInfo)) continue;
        // Created on the first special win, so a spin with neither kind of win keeps its parse
        // data absent.
        if (!winProxy->winParseData) winProxy->winParseData.emplace();
        WinInfo info;
        info.lineIndex = -1;
        winProxy->haveWin = true;
        // Back from the Free scene the credit is the accumulated win less the base game's;
        // otherwise it is the result's own screen win.
        info.winCredit = gameStateProxy->backFromScene() == GameScene::Free
                             ? spinProxy->afterAccumulateWinWithoutBaseGameWin
                             : result.specialScreenWin;
        AddMarkedCells(info, result.specialScreenHitData, spinProxy->screenSymbol, true);
        // What the win display names: the trigger's cells and their symbol.
        info.winCombo = static_cast<int32_t>(info.winSymbolPos.size());
        // front() on an empty list is undefined, so a result without marked cells keeps the
        // default symbol.
        if (!info.winSymbolPos.empty()) info.winSymbol = info.winSymbolPos.front().id;
        info.specialHitInfo = result.specialHitInfo;
        auto& wins = winProxy->winParseData->winInfos;
        // Inserting at the front reverses the order: special results A then B end up as B, A,
        // followed by the ordinary wins.
        wins.insert(wins.begin(), std::move(info));
    }
}

// Fills hasSymbol[setting][reel] with a weighted count. A reel holding the symbol twice and one
// wild gives 1 + 1 + 3 = 5.
void LuckyWinParserCmd_Ombrettu::InitData_WayGame() {
    // Resets every count to zero; the += below would otherwise add to the previous screen's
    // counts.
    hasSymbol.assign(luckyWinSetting.size(), std::vector<int32_t>(reelScreen.size(), 0));
    for (size_t reel = 0; reel < reelScreen.size(); ++reel)
        for (size_t s = 0; s < luckyWinSetting.size(); ++s) {
            int32_t count = 0;
            for (int32_t id : reelScreen[reel]) {
                // The symbol's own id is tested first, so a setting whose symbol is the wild
                // itself counts one a cell, not three.
                if (id == luckyWinSetting[s].symbolID)
                    count += 1;
                else if (id == luckyWinSetting[s].wildSymboID)
                    count += WILD_COUNTS;
            }
            hasSymbol[s][reel] += count;
        }
}

// The scene test matters on the return from a respin: the kind can still be respin then, and
// without the test the respin would start again.
bool BaseShowWinCmd_Ombrettu::RespinStarts() const {
    return featureProxy->freeGameType == Kind(FreeGameType::respin) &&
           gameStateProxy->backFromScene() != GameScene::Free;
}

// Starts the win display and leaves the finish to OnScrollingEnd, reached by message or by a
// direct call. The recorded kind from a recovery stays in the local variable; RespinStarts reads
// the model's own kind.
void BaseShowWinCmd_Ombrettu::Execute(engine::Behaviour*) {
    int32_t kind = featureProxy->freeGameType;
    if (recoveryProxy->isRecoveryRound && !recoveryProxy->recoveryInfo.extraInfo.empty()) {
        const std::optional<int32_t> recorded = FeatureProxy::ParseKind(recoveryProxy->recoveryInfo.extraInfo);
        if (recorded)
            kind = *recorded;
        else if (logger)
            logger->LogError("The recovery record's feature kind \"" + recoveryProxy->recoveryInfo.extraInfo +
                             "\" is neither 0 nor 1");
    }
    if (RespinStarts() && scrollingProxy)
        scrollingProxy->SetCustomScrollingSetting(scrollingProxy->freeScrollingSetting);
    // After a respin that paid nothing, or has no free result, the win flag is dropped before the
    // display is requested.
    if (kind == Kind(FreeGameType::respin) && gameStateProxy->backFromScene() == GameScene::Free) {
        const Protocol::FreeGameResult* free = spinProxy->FreeResult();
        if (!free || free->freeGameTotalWin == 0) winProxy->haveWin = false;
    }
    // With no listener no end-of-scrolling message can be sent, so the command finishes itself.
    if (!listener) return OnScrollingEnd();
    listener->Broadcast(WinEvent::REQUEST_SHOW_WIN);
    // Without a count-up on the bar nobody answers; the win is shown at once.
    if (!listener->Broadcast(UIEvent::REQUEST_SCROLLING_WIN)) OnScrollingEnd();
}

void BaseShowWinCmd_Ombrettu::OnScrollingEnd() {
    // The end can be reported both by message and by the direct call; the guard ignores it once
    // the job is complete.
    if (isJobComplete()) return;
    // The job stays open while the base view plays the trigger; OnRespinTriggerComplete closes it
    // and picks the Transition state instead of AfterShowWin.
    if (RespinStarts() && listener) {
        // The base view answers; without one the respin starts at once.
        if (!listener->Broadcast(FeatureEvent::ON_RESPIN_TRIGGER)) OnRespinTriggerComplete();
        return;
    }
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::AfterShowWin);
}

void BaseShowWinCmd_Ombrettu::OnRespinTriggerComplete() {
    if (isJobComplete()) return;
    // Autoplay stops here only if the player's option asks for it.
    if (autoPlayProxy && autoPlayProxy->optionInfo.stopWhenBonusTrigger) autoPlayProxy->SetisAutoPlaying(false);
    // Keeps the triggering screen and its damping symbols in the reel model before the scene
    // changes.
    reelProxy->refreshScreenSymbol = spinProxy->screenSymbol;
    reelProxy->refreshScreenSymbol_DampingSymbol = spinProxy->dampingSymbol;
    // Set before the Transition state is requested, so that the target scene is known when the
    // transition begins.
    gameStateProxy->nextScene = GameScene::Free;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Transition);
}

// Runs on every symbol setup. The respin mediator gets the new symbols each time; the rest applies
// when the previous scene was Free, and the job completes either way.
void BaseFeatureInitCmd_Ombrettu::OnSymbolSetup() {
    if (respinViewMediator) respinViewMediator->SetSymbolPos(reelProxy->allSymbols);
    if (gameStateProxy->preScene == GameScene::Free) {
        if (featureProxy->freeGameType == Kind(FreeGameType::respin)) {
            // Points into the spin entity itself, so the assignment below changes the result that
            // spinProxy holds.
            Protocol::SpinResult* result =
                spinProxy->entity && spinProxy->entity->spinResult ? &*spinProxy->entity->spinResult : nullptr;
            // The conditional yields a temporary optional, a copy of the rounds; binding it to a
            // const reference keeps it alive to the end of the block.
            const Protocol::FreeGameResult* free = spinProxy->FreeResult();
            const auto& rounds = free ? free->freeGameOneRoundResult : std::nullopt;
            // The respin's first round supplies the ways. If any part is missing, the base spin is
            // left untouched and the remaining steps still run.
            if (result && result->baseGameResult && rounds && !rounds->empty())
                result->baseGameResult->waysGameResult = rounds->front().waysGameResult;
            else if (logger)
                logger->LogError("The respin's round is missing; the base spin keeps its own ways");
            // Set before the broadcasts, so listeners that refresh the base scene find the win
            // with the base game's share included.
            balanceProxy->SetWin(spinProxy->beforeAccumulateWinWithBaseGameWin);
            if (listener) {
                listener->Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
                listener->Broadcast(FeatureEvent::RESPIN_INBASE_INIT);
                listener->Broadcast(FeatureEvent::ON_RESPIN_BACK_TO_BASE);
            }
            // Comes after the broadcasts, whose listeners can still read the respin kind. Once
            // cleared, another symbol setup doesn't repeat the return.
            featureProxy->ResetProxy();
        } else if (logger) {
            logger->Log("Back from the free game");
        }
    }
    SetisJobComplete(true);
}

// Every root hides before the change, and OnSceneChange then wakes the matching one, so the old
// scene's root doesn't stay visible.
void SceneController_Ombrettu::OnSceneBeforeChange() { gameObject()->SetActive(false); }

// Both the scene and the kind have to match: a root with sceneType 1 wakes for a free game and
// stays hidden for a respin. A missing proxy leaves it hidden.
void SceneController_Ombrettu::OnSceneChange() {
    if (gameStateProxy && featureProxy && gameStateProxy->curScene == myScene &&
        sceneType == featureProxy->freeGameType)
        gameObject()->SetActive(true);
}

}  // namespace Korvane::Slot::Ombrettu

namespace {
using L = MessageListenerAttribute;
namespace O = Korvane::Slot::Ombrettu;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Ombrettu::WinParse_ExtendInfoCmd, "Korvane.Slot.Ombrettu.WinParse_ExtendInfoCmd") {
    using C = O::WinParse_ExtendInfoCmd;
    // The message binding is what makes this command work, as its Execute is empty.
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &C::OnSpinDataSetup, {L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::WinScatterExtraParserCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.WinScatterExtraParserCmd_Ombrettu") {
    using C = O::WinScatterExtraParserCmd_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::WinScatterParserCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.WinScatterParserCmd_Ombrettu") {
    // Adds no fields of its own; the base type's registration covers what it inherits.
    type.Base<Korvane::Slot::WinScatterParserCmd>();
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::WinSpecialParserCmd_Ombrettu,
            "Korvane.Slot.Ombrettu.WinSpecialParserCmd_Ombrettu") {
    using C = O::WinSpecialParserCmd_Ombrettu;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::LuckyWinParserCmd_Ombrettu, "Korvane.Slot.Ombrettu.LuckyWinParserCmd_Ombrettu") {
    type.Base<Korvane::Slot::LuckyWinParserCmd>();
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::BaseShowWinCmd_Ombrettu, "Korvane.Slot.Ombrettu.BaseShowWinCmd_Ombrettu") {
    using C = O::BaseShowWinCmd_Ombrettu;
    // Binds the two messages that carry the command on after Execute: the end of the count-up and
    // the end of the respin trigger.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("autoPlayProxy", &C::autoPlayProxy, {{"inject"}})
        .Field("scrollingProxy", &C::scrollingProxy, {{"inject"}})
        .Method("OnScrollingEnd", &C::OnScrollingEnd, {L(Korvane::Slot::UIEvent::ON_SCROLLING_END)})
        .Method("OnRespinTriggerComplete", &C::OnRespinTriggerComplete,
                {L(O::FeatureEvent::ON_RESPIN_TRIGGER_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::BaseFeatureInitCmd_Ombrettu, "Korvane.Slot.Ombrettu.BaseFeatureInitCmd_Ombrettu") {
    using C = O::BaseFeatureInitCmd_Ombrettu;
    // Bound to the symbol setup, since Execute does nothing here either.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("balanceProxy", &C::balanceProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("respinViewMediator", &C::respinViewMediator, {{"inject"}})
        .Method("OnSymbolSetup", &C::OnSymbolSetup, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::SceneController_Ombrettu, "Korvane.Slot.Ombrettu.SceneController_Ombrettu") {
    using C = O::SceneController_Ombrettu;
    // sceneType carries no inject tag: it is a value set on each scene root, compared with the
    // pending kind.
    type.Base<Korvane::Slot::SceneController>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("sceneType", &C::sceneType);
}
