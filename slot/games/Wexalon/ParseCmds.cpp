#include "slot/games/Wexalon/ParseCmds.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Wexalon/FeatureEvent.h"

#include <string>

namespace Korvane::Slot::Wexalon {

void ParseBaseExtendInfoCmd::OnSpinDataSetup() {
    std::string error;
    const auto record = Protocol::ReadExtendRecord<FeatureExtendInfoForBaseGameResult>(spinProxy->extendInfo, error);
    SetisJobComplete(true);
    if (!record && logger) logger->LogError("The base spin's extendInfo " + error + "; its wilds show no multiplier");
    featureProxy->SetBaseRoundInfo(record.value_or(FeatureExtendInfoForBaseGameResult{}));
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

void ParseFreeExtendInfoCmd::OnSpinDataSetup() {
    std::string error;
    const auto record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(spinProxy->extendInfo, error);
    SetisJobComplete(true);
    if (record) {
        featureProxy->SetCurrentRoundInfo(*record);
        ParseWinLine();
    } else if (logger) {
        logger->LogError("The free spin's extendInfo " + error + "; the spin keeps the last spin's wilds and cards");
    }
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

void ParseFreeExtendInfoCmd::ParseWinLine() {
    if (!winProxy || !winProxy->winParseData) return;
    const int32_t multiplier = featureProxy->FreeWildMulplier();
    const FeatureProxy::Grid held = featureProxy->CurrentRoundLockWild();
    const auto isHeld = [&held](int32_t reel, int32_t row) {
        return InRange(held, reel) && InRange(held[Index(reel)], row) && held[Index(reel)][Index(row)];
    };
    for (WinInfo& win : winProxy->winParseData->winInfos)
        for (WinSymbolInfo& cell : win.winSymbolPos) {
            const auto reel = static_cast<int32_t>(cell.positions.x);
            const auto row = static_cast<int32_t>(cell.positions.y);
            if (cell.id == 2)
                cell.id = multiplier + FeatureProxy::SYMBOL_2_DISPLAY_BASE;
            else if (isHeld(reel, row))
                cell.id = multiplier + FeatureProxy::HELD_WILD_DISPLAY_BASE;
            else if (cell.id == FeatureProxy::WILD_ID)
                cell.id = multiplier + FeatureProxy::WILD_DISPLAY_BASE;
        }
}

void WexalonWinSpecialParserCmd::AddHitCells(WinInfo& info, const Protocol::SpecialFeatureResult& result) const {
    if (!result.specialScreenHitData) return;
    const auto& marks = *result.specialScreenHitData;
    for (size_t reel = 0; reel < marks.size(); ++reel) {
        if (!marks[reel]) continue;
        for (size_t row = 0; row < marks[reel]->size(); ++row)
            if ((*marks[reel])[row])
                info.AddCell(SPECIAL_DISPLAY_ID, static_cast<int32_t>(reel), static_cast<int32_t>(row),
                             info.winSymbolPos.empty());
    }
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::ParseBaseExtendInfoCmd, "Korvane.Slot.Wexalon.ParseBaseExtendInfoCmd") {
    using Korvane::Slot::Wexalon::ParseBaseExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ParseBaseExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &ParseBaseExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &ParseBaseExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Wexalon::ParseFreeExtendInfoCmd, "Korvane.Slot.Wexalon.ParseFreeExtendInfoCmd") {
    using Korvane::Slot::Wexalon::ParseFreeExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ParseFreeExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &ParseFreeExtendInfoCmd::winProxy, {{"inject"}})
        .Field("featureProxy", &ParseFreeExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &ParseFreeExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonWinSpecialParserCmd, "Korvane.Slot.Wexalon.WexalonWinSpecialParserCmd") {
    type.Base<Korvane::Slot::WinSpecialParserCmd>();
}

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonFreeSymbolHitParseCmd, "Korvane.Slot.Wexalon.WexalonFreeSymbolHitParseCmd") {
    using Korvane::Slot::Wexalon::WexalonFreeSymbolHitParseCmd;
    type.Base<Korvane::Slot::SymbolHitParseCmd>().Method(
        "OnFeatureDataComplete", &WexalonFreeSymbolHitParseCmd::OnFeatureDataComplete,
        {MessageListenerAttribute(Korvane::Slot::Wexalon::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
