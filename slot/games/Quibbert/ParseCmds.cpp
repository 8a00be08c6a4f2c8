/*
 * Turns the server's replies into the feature's state and the win list. The init command reads the
 * settings once; the base parse resets the feature, reads the spin's record, adds its count win
 * and opens a series; the free parse reads each respin round. MixSymbolParserCmd relies on the
 * base parse's record and isRespinComplete flag, so it has to run after it. The commands share
 * their results through the feature and win proxies, and a record that cannot be read is logged
 * while the job still completes.
 */
#include "slot/games/Quibbert/ParseCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/games/Quibbert/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot {

// Joins the scene's horizontal and vertical lines into one table, so a line index can point into
// either. The result points at a member and holds until the next call. Null means the scene has no
// settings or is neither base nor free; only the latter is logged.
const WinLineParseCmd::LineTable* WinLineParseCmd_Quibbert::GetLineTable() {
    const auto* setting =
        initProxy->entity && initProxy->entity->executeSetting ? &*initProxy->entity->executeSetting : nullptr;
    const LineTable* lines = nullptr;
    const LineTable* vlines = nullptr;
    const GameScene scene = gameStateProxy->curScene;
    if (scene == GameScene::Base && setting && setting->baseGameSetting) {
        lines = &setting->baseGameSetting->lineTable;
        vlines = &setting->baseGameSetting->vlineTable;
    } else if (scene == GameScene::Free && setting && setting->freeGameSetting) {
        lines = &setting->freeGameSetting->lineTable;
        vlines = &setting->freeGameSetting->vlineTable;
    } else {
        if (scene != GameScene::Base && scene != GameScene::Free && logger)
            logger->LogError("Not support parse lineResult for " + GameSceneName(scene));
        return nullptr;
    }
    // Starts from a fresh list, or the lines of earlier calls would pile up. If both tables are
    // absent the result is an empty table, not null.
    lines_.emplace();
    if (*lines) lines_->insert(lines_->end(), (*lines)->begin(), (*lines)->end());
    if (*vlines) lines_->insert(lines_->end(), (*vlines)->begin(), (*vlines)->end());
    const auto& baseLines = setting->baseGameSetting ? setting->baseGameSetting->lineTable : LineTable();
    horizontalLines_ = baseLines ? baseLines->size() : 0;
    return &lines_;
}

// Vertical lines sit after the horizontal ones: in a base game with 20 horizontal and 5 vertical
// lines, indexes 0 to 19 go to the base class and 20 to 24 are handled here.
WinInfo& WinLineParseCmd_Quibbert::SetWinSymbolInfo_LeftToRight(WinInfo& info) {
    if (info.lineIndex < 0 || static_cast<size_t>(info.lineIndex) < horizontalLines_ || !info.winLine)
        return WinLineParseCmd::SetWinSymbolInfo_LeftToRight(info);
    // A vertical line: entry c names the reel of row c.
    const auto& screen = spinProxy->screenSymbol;
    const auto reels = static_cast<int32_t>(screen.size());
    // A win of 3 on the line {2, 2, 2} takes rows 0, 1 and 2 of reel 2.
    for (int32_t c = 0; c < reels && c < info.winCombo && static_cast<size_t>(c) < info.winLine->size(); ++c) {
        const int32_t reel = (*info.winLine)[static_cast<size_t>(c)];
        // An entry that falls outside the screen is skipped without ending the win.
        if (reel < 0 || reel >= reels || static_cast<size_t>(c) >= screen[static_cast<size_t>(reel)].size()) continue;
        // The last argument is true only while no cell is in yet, so it marks the first cell added
        // even when earlier entries were skipped.
        info.AddCell(screen[static_cast<size_t>(reel)][static_cast<size_t>(c)], reel, c, info.winSymbolPos.empty());
    }
    return info;
}

}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// Each setting is read only while the proxy lacks it, so a second run keeps what is there and
// tries again what failed.
void InitExtendSettingsCmd::Execute(engine::Behaviour*) {
    const auto* setting =
        initProxy->entity && initProxy->entity->executeSetting ? &*initProxy->entity->executeSetting : nullptr;
    std::string error;
    if (!featureProxy->extendPayTableSetting && setting && setting->baseGameSetting) {
        featureProxy->extendPayTableSetting =
            Protocol::ReadExtendRecord<ExtendPayTableSetting>(setting->baseGameSetting->baseGameExtendSetting, error);
        if (!featureProxy->extendPayTableSetting && logger) logger->LogError("The count pay table " + error);
    }
    if (!featureProxy->freeGameExtendSetting && setting && setting->freeGameSetting) {
        featureProxy->freeGameExtendSetting =
            Protocol::ReadExtendRecord<FreeGameExtendSetting>(setting->freeGameSetting->freeGameExtendSetting, error);
        if (!featureProxy->freeGameExtendSetting && logger) logger->LogError("The wheel layouts " + error);
    }
    // Completed even after a failed read, so a bad setting does not hold up the start.
    SetisJobComplete(true);
}

// Logs the failure itself, with the caller's name for the data, so callers only decide how to go
// on without a record.
std::optional<FeatureExtendGameResult> ExtendInfoParse::ReadRecord(const char* what) {
    std::string error;
    auto record = Protocol::ReadExtendRecord<FeatureExtendGameResult>(spinProxy->extendInfo, error);
    if (!record && logger) logger->LogError(std::string("The ") + what + "'s extendInfo " + error);
    return record;
}

void BaseWinParse_ExtendInfoCmd_Quibbert::OnWinDataParserComplete() {
    // The reset comes before the new record is stored, so that it clears the last spin's data and
    // not this one's.
    featureProxy->ResetData();
    if (listener) listener->Broadcast(FeatureEvent::RESET_SYMBOL_LOCK_STATE);
    if (!featureProxy->useDummyData) {
        // Without a record the spin shows its line wins alone and no series starts.
        if (auto record = ReadRecord("base spin")) featureProxy->SetBaseExtendInfo(std::move(*record));
    }
    const auto& base = featureProxy->currentBaseExtendInfo;
    // The index picks a group of ids from the pay table, and every cell with such an id counts,
    // wherever it lies. For a group {1, 2}, four 1s and three 2s on the screen make one win of 7
    // cells; its credit comes from the record and is not worked out from the count.
    if (base && base->winSymbolIdx != FeatureProxy::NO_WIN) {
        const auto& groups = featureProxy->extendPayTableSetting ? featureProxy->extendPayTableSetting->countSymboId
                                                                 : std::vector<std::vector<int32_t>>{};
        if (base->winSymbolIdx >= 0 && static_cast<size_t>(base->winSymbolIdx) < groups.size()) {
            const auto& group = groups[static_cast<size_t>(base->winSymbolIdx)];
            AddCountWin(*winProxy, spinProxy->screenSymbol, base->extendPlayerWin,
                        [&](int32_t id) { return std::find(group.begin(), group.end(), id) != group.end(); });
        } else if (logger) {
            logger->LogError("The count win's group " + std::to_string(base->winSymbolIdx) +
                             " is not in the pay table");
        }
    }
    // The trigger is rewritten only when a record was read, since the series needs its lock
    // screen.
    if (base)
        for (Protocol::SpecialFeatureResult& hit : spinProxy->specialFeatureResult)
            if (hit.specialHitInfo == RESPIN_HIT) {
                hit.specialHitInfo = FREE_GAME_HIT;
                // Marks a series as open; MixSymbolParserCmd closes it again if the base screen
                // has already decided it.
                featureProxy->isRespinComplete = false;
            }
    SetisJobComplete(true);
}

void FreeWinParse_ExtendInfoCmd_Quibbert::OnSpinDataSetup() {
    if (!featureProxy->useDummyData) {
        auto record = ReadRecord("respin round");
        if (!record) {
            // A round that cannot be read ends the series where it stands, with no new locks.
            record.emplace();
            // The locks stay as they stand; with no lock state yet the grid is empty.
            record->lockScreen = featureProxy->screenSymbolState.value_or(FeatureProxy::Grid{});
            record->respinRound = {0, 0};
        }
        featureProxy->SetFreeExtendInfo(std::move(*record));
    }
    SetisJobComplete(true);
}

// The order matters: settling the series may store the free record that the count win is taken
// from, and the mixed ids are replaced last so that the count win is covered too.
void MixSymbolParserCmd::Execute(engine::Behaviour*) {
    const auto& base = featureProxy->currentBaseExtendInfo;
    // An open series whose base lock screen needs no wheel is over before any round is played, so
    // its result is taken from the first round already in the spin's reply.
    if (!featureProxy->isRespinComplete && base && !FeatureProxy::CheckNeedRollWheel(base->lockScreen)) {
        // Set before the record is read, so the series is closed even if that read fails.
        featureProxy->isRespinComplete = true;
        const Protocol::FreeGameResult* free = spinProxy->FreeResult();
        const auto& rounds = free ? free->freeGameOneRoundResult : std::nullopt;
        std::string error;
        std::optional<FeatureExtendGameResult> record;
        if (rounds && !rounds->empty())
            record =
                Protocol::ReadExtendRecord<FeatureExtendGameResult>(rounds->front().extendInfoForFreeGameResult, error);
        else
            error = "is missing";
        if (record)
            featureProxy->SetFreeExtendInfo(std::move(*record));
        else if (logger)
            logger->LogError("The full screen's respin record " + error);
    }
    if (featureProxy->freeHasExtendWin()) AddFreeCountWin();
    // With the limit of 1000, a win symbol of 1000 or 1004 becomes the wild and 999 stays. Only
    // the win's own symbol changes; its cells keep their ids.
    if (winProxy->winParseData)
        for (WinInfo& info : winProxy->winParseData->winInfos)
            if (info.winSymbol >= MIXED_SYMBOL_FROM) info.winSymbol = static_cast<int32_t>(SymbolID::WW);
    SetisJobComplete(true);
}

// Needs a current free record, which it reads without a check, so it may run only once
// freeHasExtendWin has said yes.
void MixSymbolParserCmd::AddFreeCountWin() {
    // A series settled without a final respin screen counts on the base screen instead; the call
    // has to fill finalRespinSymbol, which is dereferenced below.
    if (!featureProxy->finalRespinSymbol) featureProxy->SetBaseScreenSymbol();
    const int32_t group = featureProxy->currentFreeExtendInfo->winSymbolIdx;
    AddCountWin(*winProxy, *featureProxy->finalRespinSymbol, featureProxy->currentFreeExtendInfo->extendPlayerWin,
                [group](int32_t id) {
                    // The all-sevens group takes every id up to M2; any other group takes the
                    // single id one above it, so group 0 counts id 1. The pay table's groups are
                    // not used here.
                    return group == FeatureProxy::GROUP_ALL_SEVENS ? id <= static_cast<int32_t>(SymbolID::M2)
                                                                   : id == group + 1;
                });
    // Dropped after use, so the next series cannot count this one's screen.
    featureProxy->finalRespinSymbol.reset();
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::InitExtendSettingsCmd, "Korvane.Slot.Quibbert.InitExtendSettingsCmd") {
    using Korvane::Slot::Quibbert::InitExtendSettingsCmd;
    type.Base<Korvane::ICommand>()
        .Field("initProxy", &InitExtendSettingsCmd::initProxy, {{"inject"}})
        .Field("featureProxy", &InitExtendSettingsCmd::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::WinLineParseCmd_Quibbert, "Korvane.Slot.WinLineParseCmd_Quibbert") {
    // Adds no fields: the line list and the horizontal count are working values, rebuilt by each
    // GetLineTable call that finds settings.
    type.Base<Korvane::Slot::WinLineParseCmd>();
}

// Registers the three injected proxies once for both parses, which name this type as their base
// and add only their message handler.
ENGINE_TYPE(Korvane::Slot::Quibbert::ExtendInfoParse, "Korvane.Slot.Quibbert.ExtendInfoParse") {
    using Korvane::Slot::Quibbert::ExtendInfoParse;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ExtendInfoParse::spinProxy, {{"inject"}})
        .Field("winProxy", &ExtendInfoParse::winProxy, {{"inject"}})
        .Field("featureProxy", &ExtendInfoParse::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::BaseWinParse_ExtendInfoCmd_Quibbert,
            "Korvane.Slot.Quibbert.BaseWinParse_ExtendInfoCmd_Quibbert") {
    using Korvane::Slot::Quibbert::BaseWinParse_ExtendInfoCmd_Quibbert;
    type.Base<Korvane::Slot::Quibbert::ExtendInfoParse>().Method(
        "OnWinDataParserComplete", &BaseWinParse_ExtendInfoCmd_Quibbert::OnWinDataParserComplete,
        {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_WIN_DATA_PARSER_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::FreeWinParse_ExtendInfoCmd_Quibbert,
            "Korvane.Slot.Quibbert.FreeWinParse_ExtendInfoCmd_Quibbert") {
    using Korvane::Slot::Quibbert::FreeWinParse_ExtendInfoCmd_Quibbert;
    type.Base<Korvane::Slot::Quibbert::ExtendInfoParse>().Method(
        "OnSpinDataSetup", &FreeWinParse_ExtendInfoCmd_Quibbert::OnSpinDataSetup,
        {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::MixSymbolParserCmd, "Korvane.Slot.Quibbert.MixSymbolParserCmd") {
    using Korvane::Slot::Quibbert::MixSymbolParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &MixSymbolParserCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &MixSymbolParserCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &MixSymbolParserCmd::featureProxy, {{"inject"}});
}
