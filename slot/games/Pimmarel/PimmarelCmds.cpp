/*
 * These three commands announce a spin's scatter trigger and await its show, rewrite the parsed
 * wins before they are drawn, and pick the music of a free round. Each reports its own job as
 * complete, and the first two can do so later, when a message answers the one they broadcast.
 * Their waiting_ flag marks that answer as expected, so it is set before the broadcast and cleared
 * by the first answer. Wilds stand as WC in the scatter info, while the parsed wins get WC turned
 * back into WW.
 */
#include "slot/games/Pimmarel/PimmarelCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/winmodel/WinCells.h"
#include "slot/games/Pimmarel/FeatureEvent_Pimmarel.h"

#include <array>
#include <string_view>

namespace Korvane::Slot::Pimmarel {

namespace {

using Protocol::SpecialHitInfo;

// Both lists end in the same Trigger, so they decide only whether a result counts. A name in
// neither list leaves the job complete with nothing broadcast.
constexpr std::array<std::string_view, 3> kRespins{SpecialHitInfo::reSpin_01, SpecialHitInfo::reSpin_02,
                                                   SpecialHitInfo::reSpin_03};
constexpr std::array<std::string_view, 3> kFreeGames{SpecialHitInfo::freeGame_01, SpecialHitInfo::freeGame_02,
                                                     SpecialHitInfo::freeGame_03};

bool OneOf(const std::array<std::string_view, 3>& names, const std::string& hit) {
    for (std::string_view name : names)
        if (hit == name) return true;
    return false;
}

}  // namespace

// Only the first matching result is used. Results without a name are passed over, and at the
// trigger limit the list is not searched.
void WinScatterParserCmd_Pimmarel::Execute(engine::Behaviour*) {
    waiting_ = false;
    if (!spinProxy->isMaxTrigger()) {
        for (const Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult) {
            if (!result.specialHitInfo) continue;
            if (OneOf(kRespins, *result.specialHitInfo)) {
                // The job is reopened before the trigger is broadcast, because a listener may
                // answer inside that call and a later reset would wipe out its completion.
                SetisJobComplete(false);
                TriggerRespin(ParseScatterWinInfo(result));
                return;
            }
            if (OneOf(kFreeGames, *result.specialHitInfo)) {
                SetisJobComplete(false);
                TriggerFreeGame(ParseScatterWinInfo(result));
                return;
            }
        }
    }
    SetisJobComplete(true);
}

// The credit and marked cells come from this one result. WW becomes WC in the returned copy alone,
// so a cell reads 13 here while the spin's screen keeps its 0.
WinInfo WinScatterParserCmd_Pimmarel::ParseScatterWinInfo(
    const Protocol::SpecialFeatureResult& specialFeatureResult) const {
    WinInfo info;
    info.lineIndex = -1;
    info.winCredit = specialFeatureResult.specialScreenWin;
    AddMarkedCells(info, specialFeatureResult.specialScreenHitData, spinProxy->screenSymbol, false);
    for (WinSymbolInfo& cell : info.winSymbolPos)
        if (cell.id == SymbolID::WW) cell.id = SymbolID::WC;
    return info;
}

// The wait flag and the scatter info are both filled before the broadcast, so a listener can read
// the info or answer at once. An earlier scatter info is replaced.
void WinScatterParserCmd_Pimmarel::Trigger(WinInfo winInfo) {
    waiting_ = true;
    winProxy->scatterInfo.emplace();
    winProxy->scatterInfo->nextScene = GameScene::Free;
    winProxy->scatterInfo->winInfo = std::move(winInfo);
    if (listener) listener->Broadcast(WinEvent::ON_SCATTER_TRIGGER);
}

// An answer with no trigger pending is ignored. If the scatter info has been cleared meanwhile,
// the target falls back to Free. A retrigger inside the free scene already matches curScene and so
// asks for no transition.
void WinScatterParserCmd_Pimmarel::OnScatterTriggerComplete() {
    if (!waiting_) return;
    waiting_ = false;
    SetisJobComplete(true);
    const GameScene next = winProxy->scatterInfo ? winProxy->scatterInfo->nextScene : GameScene::Free;
    // Set directly, for the flow to act on once the state ends.
    if (gameStateProxy->curScene != next) {
        gameStateProxy->nextScene = next;
        gameStateProxy->nextState = GameState::Transition;
    }
}

// WC cells are turned back first, so this happens with or without a win.
void AfterScatterCmd_Pimmarel::Execute(engine::Behaviour*) {
    WininfoParser();
    if (winProxy->haveWin) {
        SetisJobComplete(false);
        // Set ahead of the broadcast, since the completion message may arrive before Broadcast
        // returns.
        waiting_ = true;
        if (listener) listener->Broadcast(FeatureEvent_Pimmarel::OnFullAnimationStart);
        return;
    }
    // Without a win there is no animation to wait for, so the completion handler is called
    // directly and the flag is raised to let it through.
    waiting_ = true;
    OnFullAnimationComplete();
}

void AfterScatterCmd_Pimmarel::WininfoParser() {
    if (!winProxy->winParseData) return;
    for (WinInfo& win : winProxy->winParseData->winInfos)
        for (WinSymbolInfo& cell : win.winSymbolPos)
            if (cell.id == SymbolID::WC) cell.id = SymbolID::WW;
}

// isFullScreen chooses between rewriting the win and simply finishing. It is cleared last, after
// being read, so that the next round does not inherit it.
void AfterScatterCmd_Pimmarel::OnFullAnimationComplete() {
    if (!waiting_) return;
    waiting_ = false;
    if (featureProxy->isFullScreen)
        ChangeSymbolIDToFullSymbol();
    else
        SetisJobComplete(true);
    featureProxy->isFullScreen = false;
}

// Only the first win of the full symbol is changed, and its wilds fall outside M1 to M5 and stay.
// With full symbol 3, a win of 3, 0, 3 becomes 15, 0, 15, as 3 - 2 + 14 = 15.
void AfterScatterCmd_Pimmarel::ChangeSymbolIDToFullSymbol() {
    if (winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos) {
            if (win.winSymbol != featureProxy->fullSymbol) continue;
            for (WinSymbolInfo& cell : win.winSymbolPos)
                if (cell.id >= SymbolID::M1 && cell.id <= SymbolID::M5) cell.id = SymbolID::FullOf(cell.id);
            break;
        }
    SetisJobComplete(true);
}

void PrespinParserCmd_Pimmarel::Execute(engine::Behaviour*) {
    SetFreeGameBGM();
    SetisJobComplete(true);
}

// The first entry whose threshold is not above the round wins, so the list must run from high to
// low. With thresholds 10 and 5, round 7 skips 10 and takes 5; round 3 matches none and leaves the
// music alone.
void PrespinParserCmd_Pimmarel::SetFreeGameBGM() {
    if (!soundService || !spinProxy->roundInfo) return;
    const int32_t round = spinProxy->roundInfo->roundNumber;
    for (const FreeGameBGMSetting& entry : setting) {
        if (entry.roundIndex > round) continue;
        // Returning here keeps a track that is already current from starting over on each round.
        if (soundService->GetCurrentBGMName() == entry.bgmName) return;
        // The callback may run after this method returns, so it holds its own reference to the
        // service and its own copy of the name.
        std::shared_ptr<SoundService> sound = soundService;
        const std::string name = entry.bgmName;
        const auto startNext = [sound, name](SoundBehavior&) { sound->PlayBGM(name)->Fade(0.5f, 1, 0.5f); };
        if (std::shared_ptr<SoundBehavior> playing = soundService->GetBGMSoundBehavior(); playing && soundService->IsPlayBGM())
            playing->Fade(1, 0.5f, 0.5f, startNext);
        else
            soundService->PlayBGM(name)->Fade(0.5f, 1, 0.5f);
        return;
    }
}

namespace {
// Registers the record type during static initialisation; the bool exists only to run the lambda.
[[maybe_unused]] const bool kBgmSettingRead = [] {
    engine::ValueConverters::RegisterRecord<PrespinParserCmd_Pimmarel::FreeGameBGMSetting>();
    return true;
}();
}  // namespace

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::WinScatterParserCmd_Pimmarel, "Korvane.Slot.Pimmarel.WinScatterParserCmd_Pimmarel") {
    using Korvane::Slot::Pimmarel::WinScatterParserCmd_Pimmarel;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinScatterParserCmd_Pimmarel::spinProxy, {{"inject"}})
        .Field("winProxy", &WinScatterParserCmd_Pimmarel::winProxy, {{"inject"}})
        .Field("gameStateProxy", &WinScatterParserCmd_Pimmarel::gameStateProxy, {{"inject"}})
        .Method("OnScatterTriggerComplete", &WinScatterParserCmd_Pimmarel::OnScatterTriggerComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)});
}

// The attribute ties OnFullAnimationComplete to its message, which is how a broadcast from Execute
// gets its answer back here.
ENGINE_TYPE(Korvane::Slot::Pimmarel::AfterScatterCmd_Pimmarel, "Korvane.Slot.Pimmarel.AfterScatterCmd_Pimmarel") {
    using Korvane::Slot::Pimmarel::AfterScatterCmd_Pimmarel;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterScatterCmd_Pimmarel::featureProxy, {{"inject"}})
        .Field("winProxy", &AfterScatterCmd_Pimmarel::winProxy, {{"inject"}})
        .Method("OnFullAnimationComplete", &AfterScatterCmd_Pimmarel::OnFullAnimationComplete,
                {MessageListenerAttribute(Korvane::Slot::Pimmarel::FeatureEvent_Pimmarel::OnFullAnimationComplete)});
}

ENGINE_TYPE(Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel::FreeGameBGMSetting,
            "Korvane.Slot.Pimmarel.PrespinParserCmd_Pimmarel.FreeGameBGMSetting") {
    using Setting = Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel::FreeGameBGMSetting;
    type.Field("roundIndex", &Setting::roundIndex).Field("bgmName", &Setting::bgmName);
}

ENGINE_TYPE(Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel, "Korvane.Slot.Pimmarel.PrespinParserCmd_Pimmarel") {
    using Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &PrespinParserCmd_Pimmarel::spinProxy, {{"inject"}})
        .Field("soundService", &PrespinParserCmd_Pimmarel::soundService, {{"inject"}})
        .Field("setting", &PrespinParserCmd_Pimmarel::setting);
}
