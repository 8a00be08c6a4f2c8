/*
 * Holds the steps this game adds to the framework's spin flow, from the start of the free game to
 * the parsing of wins. The steps share FeatureProxy_Drosmere, which keeps the wilds' multipliers
 * and the free round's record, and they reach the display by broadcasting FeatureEvent messages.
 * Two of them finish in a message handler rather than in Execute: one when the spin data are set
 * up, the other when the card pick is over.
 */
#include "slot/games/Drosmere/Commands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Drosmere/FeatureEvent.h"

#include <string>

namespace Korvane::Slot::Drosmere {

// Picks the multipliers by the usedTableIndex of the given round. If the reply has no such round,
// the error is logged and the proxy stays as it was, but the init message and the framework's
// setup still follow.
void FreeInitCmd_Drosmere::SetupFreeDefaultStrip(int32_t roundIndex) {
    const Protocol::FreeGameResult* free = spinProxy ? spinProxy->FreeResult() : nullptr;
    if (free && free->freeGameOneRoundResult && roundIndex >= 0 &&
        static_cast<size_t>(roundIndex) < free->freeGameOneRoundResult->size()) {
        if (featureProxy)
            featureProxy->FeatureProxyInit(
                (*free->freeGameOneRoundResult)[static_cast<size_t>(roundIndex)].usedTableIndex);
    } else if (logger) {
        logger->LogError("The spin reply has no free round " + std::to_string(roundIndex) +
                         "; the wilds keep their multipliers");
    }
    // Sent after the proxy is loaded, so listeners that read the multipliers find the new ones,
    // and before the framework's part runs.
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_INIT);
    FreeInitFlowCmd::SetupFreeDefaultStrip(roundIndex);
}

void WinParse_ExtendInfoCmd_Drosmere::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_WILD_PLAY);
}

// Needs both proxies injected. Whether or not the record can be read, freeExtendInfo is replaced
// and the job completes, so a bad record does not hold up the round or leave the previous round's
// record in place.
void WinParse_ExtendInfoCmd_Drosmere::OnSpinDataSetup() {
    std::string error;
    if (std::optional<FeatureExtendInfoForFreeGameResult> record =
            FeatureProxy_Drosmere::ReadRecord(spinProxy->extendInfo, error)) {
        featureProxy->freeExtendInfo = *record;
    } else {
        // The round then repeats the multipliers held, so no card raises a wild.
        if (logger) logger->LogError("The free round's extendInfo " + error + "; the wilds keep their multipliers");
        FeatureExtendInfoForFreeGameResult kept;
        const FeatureProxy_Drosmere::Multipliers& held = featureProxy->wildMultiplier;
        kept.featureWildMultiplier.assign(held.begin(), held.end());
        featureProxy->freeExtendInfo = kept;
    }
    SetisJobComplete(true);
}

void AfterScatterCmd_Drosmere::Execute(engine::Behaviour*) {
    if (featureProxy->isTriggerSelectCard()) {
        // Cleared before the broadcast; otherwise a listener that ended the card pick at once
        // would have its completion overwritten.
        SetisJobComplete(false);
        if (listener) listener->Broadcast(FeatureEvent::FREEGAME_SELECT_CARD_START);
        return;
    }
    // Without a card pick the logos are stopped here, and the same closing step runs directly
    // instead of through the message.
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_WILD_STOP);
    CompleteSelectCard();
}

// Shared end of both paths. The multiplier update goes out before the image message, and the job
// completes after both.
void AfterScatterCmd_Drosmere::CompleteSelectCard() {
    if (listener) {
        listener->Broadcast(FeatureEvent::FREEGAME_UPDATE_WILD_MULTIPLIER);
        listener->Broadcast(FeatureEvent::FREEGAME_SET_MULTIPLIER_IMAGE);
    }
    SetisJobComplete(true);
}

void MixSymbolParserCmd_Drosmere::Execute(engine::Behaviour*) {
    if (winProxy && winProxy->winParseData)
        for (WinInfo& win : winProxy->winParseData->winInfos) {
            // A mixed win with cells 5, 6 and 1 gets win symbol 15 and cells 15, 16 and 1; the
            // third-cell step below then turns the 1 into 17.
            if (win.winSymbol >= MIXED_WIN) {
                win.winSymbol = MIXED_SYMBOL;
                for (WinSymbolInfo& cell : win.winSymbolPos) {
                    if (cell.id == 5)
                        cell.id = MIXED_SYMBOL;
                    else if (cell.id == 6)
                        cell.id = MIXED_SYMBOL_2;
                }
            }
            // A win of fewer than three cells has no third cell to show.
            if (win.winSymbolPos.size() < 3) continue;
            // Read after the mixed-symbol change above, so a 5 in the third cell of a mixed win is
            // already 15 here.
            WinSymbolInfo& third = win.winSymbolPos[2];
            const int32_t v = third.id;
            if (v == 0)
                third.id = THIRD_SYMBOL_0;
            else if (FeatureProxy_Drosmere::IsWild(v) && win.specialHitInfo.value_or("") != RESPIN_TRIGGER)
                third.id = v + WILD_WIN_OFFSET;
        }
    SetisJobComplete(true);
}

// Answers only when round is reelIndex + 1. For reelIndex 3 that is round 4, which reads the lines
// from hasline[3] but the required number of lines from luckyWin_Reel[4]. Lines that pass the
// checks are counted and their cells marked, and the marks reach needShowLuckySymbol only if the
// count is high enough.
bool LuckyWinParserCmd_Drosmere::CheckSymbolOdds_LineGame(int32_t setting, int32_t reelIndex) {
    if (round != reelIndex + 1 || !InRange(hasline, round - 1) || !InRange(hasline[Index(round - 1)], setting) ||
        !InRange(luckyWinSetting, setting))
        return false;
    const LuckyWinSetting& s = luckyWinSetting[Index(setting)];
    std::vector<std::vector<bool>> marks(reelScreen.size());
    for (size_t k = 0; k < reelScreen.size(); ++k) marks[k].assign(reelScreen[k].size(), false);
    int32_t count = 0;
    for (int32_t line : hasline[Index(round - 1)][Index(setting)]) {
        if (s.SpecialSymbol && !CheckSpecialSymbol_LineGame(setting, line, round)) continue;
        if (!CheckWildMultiplier(setting, line, round)) continue;
        for (int32_t k = 0; k < ReelCount() && InRange(lineTable, line); ++k) {
            // -1 stands for a reel the line table does not cover; the range check below then marks
            // nothing.
            const int32_t row = InRange(lineTable[Index(line)], k) ? lineTable[Index(line)][Index(k)] : -1;
            if (InRange(marks[Index(k)], row)) marks[Index(k)][Index(row)] = true;
        }
        ++count;
    }
    // Leaves before the shared table is touched, so a setting that falls short adds no marks.
    if (!InRange(s.luckyWin_Reel, round) || count < s.luckyWin_Reel[Index(round)]) return false;
    if (InRange(needShowLuckySymbol, round)) {
        std::vector<std::vector<bool>>& shown = needShowLuckySymbol[Index(round)];
        if (shown.size() < marks.size()) shown.resize(marks.size());
        // Marks are only added, never cleared, so cells marked earlier in the same table stay. The
        // table grows where it is smaller than the screen.
        for (size_t k = 0; k < marks.size(); ++k) {
            if (shown[k].size() < marks[k].size()) shown[k].resize(marks[k].size(), false);
            for (size_t row = 0; row < marks[k].size(); ++row)
                if (marks[k][row]) shown[k][row] = true;
        }
    }
    return true;
}

// Looks at the first stage reels of the line and needs at least three of the setting's symbols,
// then tests the middle reel's multiplier.
bool LuckyWinParserCmd_Drosmere::CheckWildMultiplier(int32_t setting, int32_t line, int32_t stage) {
    if (stage <= 0 || !InRange(luckyWinSetting, setting)) return false;
    const LuckyWinSetting& s = luckyWinSetting[Index(setting)];
    int32_t count = 0;
    for (int32_t i = 0; i < stage; ++i) {
        const int32_t id = OnLine(line, i);
        // An id above WILDS on the middle reel rules the line out at once. This applies only when
        // stage reaches that reel.
        if (i == FeatureProxy_Drosmere::MIDDLE_REEL && id > FeatureProxy_Drosmere::WILDS) return false;
        // A middle-reel wild does not count towards the three unless its id is one the setting
        // asks for.
        if (id == s.symbolID) ++count;
        if (s.SpecialSymbol && id == s.specialSymbolID) ++count;
    }
    if (count < 3) return false;
    // A middle-reel symbol that is no multiplier wild has no multiplier and never counts.
    const int32_t m =
        featureProxy ? featureProxy->GetWildMultiplierByID(OnLine(line, FeatureProxy_Drosmere::MIDDLE_REEL)) : 0;
    // Symbols 5 and 6 need a multiplier of at least 4, or at least 8 when the setting has a
    // special symbol; 8 and 9 need at least 8. With a multiplier of 4, a plain setting for 5
    // passes and one for 8 fails. Other symbols never pass.
    if (s.symbolID == 5 || s.symbolID == 6) return s.SpecialSymbol ? m > 7 : m > 3;
    if (s.symbolID == 8 || s.symbolID == 9) return m > 7;
    return false;
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::FreeInitCmd_Drosmere, "Korvane.Slot.Drosmere.FreeInitCmd_Drosmere") {
    using Korvane::Slot::Drosmere::FreeInitCmd_Drosmere;
    type.Base<Korvane::Slot::FreeInitFlowCmd>().Field("featureProxy", &FreeInitCmd_Drosmere::featureProxy,
                                                      {{"inject"}});
}

// The listener attribute ties OnSpinDataSetup to the spin data message; that handler, not Execute,
// marks the job complete.
ENGINE_TYPE(Korvane::Slot::Drosmere::WinParse_ExtendInfoCmd_Drosmere,
            "Korvane.Slot.Drosmere.WinParse_ExtendInfoCmd_Drosmere") {
    using Korvane::Slot::Drosmere::WinParse_ExtendInfoCmd_Drosmere;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd_Drosmere::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd_Drosmere::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd_Drosmere::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

// Ties CompleteSelectCard to the end of the card pick. Without this message, a job that Execute
// left incomplete would go on waiting.
ENGINE_TYPE(Korvane::Slot::Drosmere::AfterScatterCmd_Drosmere, "Korvane.Slot.Drosmere.AfterScatterCmd_Drosmere") {
    using Korvane::Slot::Drosmere::AfterScatterCmd_Drosmere;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterScatterCmd_Drosmere::featureProxy, {{"inject"}})
        .Method("CompleteSelectCard", &AfterScatterCmd_Drosmere::CompleteSelectCard,
                {MessageListenerAttribute(Korvane::Slot::Drosmere::FeatureEvent::FREEGAME_SELECT_CARD_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Drosmere::MixSymbolParserCmd_Drosmere, "Korvane.Slot.Drosmere.MixSymbolParserCmd_Drosmere") {
    using Korvane::Slot::Drosmere::MixSymbolParserCmd_Drosmere;
    type.Base<Korvane::ICommand>().Field("winProxy", &MixSymbolParserCmd_Drosmere::winProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Drosmere::LuckyWinParserCmd_Drosmere, "Korvane.Slot.Drosmere.LuckyWinParserCmd_Drosmere") {
    using Korvane::Slot::Drosmere::LuckyWinParserCmd_Drosmere;
    type.Base<Korvane::Slot::LuckyWinParserCmd>().Field("featureProxy", &LuckyWinParserCmd_Drosmere::featureProxy,
                                                        {{"inject"}});
}
