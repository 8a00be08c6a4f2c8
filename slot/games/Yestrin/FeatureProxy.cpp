/*
 * Tracks which multipliers of a free game have been presented and finds the cells of their
 * chilies. ReadRecord turns a round's extend info into a record, and SetCurrentRoundInfo compares
 * such a record with currentOdds to detect a raise, while usedInitOdd follows the initial
 * multiplier separately. Resume makes both comparisons over the rounds already played, so a
 * restored free game continues from the multipliers it had reached.
 */
#include "slot/games/Yestrin/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot::Yestrin {

// With currentOdds 1, a record of odds 3 and initOdds 3 is no raise and leaves currentOdds at 1. A
// later round at odds 5 is a raise and sets it to 5, and another at 5 is none.
void FeatureProxy::SetCurrentRoundInfo(FreeRecord record) {
    freeExtendInfo = std::move(record);
    // A change to the initial multiplier is the power bonus's to present, not a chili raise.
    isGetChili_ =
        freeExtendInfo && freeExtendInfo->odds != currentOdds && freeExtendInfo->odds != freeExtendInfo->initOdds;
    // Without a raise the cells of the last one stay, so chiliPositions describes this round only
    // while isGetChili() is true.
    if (!isGetChili_) return;
    chiliPositions.clear();
    const SpinProxy::Grid& screen = reelProxy ? reelProxy->screenSymbol : SpinProxy::Grid{};
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (screen[reel][row] == chiliSymbolID)
                chiliPositions.push_back({static_cast<float>(reel), static_cast<float>(row)});
    currentOdds = freeExtendInfo->odds;
}

int32_t FeatureProxy::InitOdd() {
    usedInitOdd = freeExtendInfo ? freeExtendInfo->initOdds : 1;
    return usedInitOdd;
}

// InitOdd() marks the initial multiplier as presented, so HasInitOdd() has to be asked before this
// call. An initial multiplier of 7 on five reels gives six cells, the sixth at reel 0, row 1.
std::vector<engine::Vector2> FeatureProxy::GetPowerChiliPositions() {
    const int32_t count = InitOdd() - 1;
    const SpinProxy::Grid& screen = reelProxy ? reelProxy->screenSymbol : SpinProxy::Grid{};
    const auto reels = static_cast<int32_t>(screen.size());
    std::vector<engine::Vector2> cells;
    for (int32_t i = 0; i < count && reels > 0; ++i) {
        const int32_t reel = i % reels;
        const int32_t row = i / reels;
        if (static_cast<size_t>(row) >= screen[static_cast<size_t>(reel)].size()) break;
        cells.push_back({static_cast<float>(reel), static_cast<float>(row)});
    }
    return cells;
}

std::optional<FeatureProxy::Presented> FeatureProxy::Resume(const SpinProxy& spin, int32_t resumed) {
    ResetProxy();
    const std::vector<FreeRecord>& records = FreeRoundRecords(spin.entity);
    std::optional<Presented> last;
    for (int32_t index = 0; index < resumed && static_cast<size_t>(index) < records.size(); ++index) {
        const FreeRecord& record = records[static_cast<size_t>(index)];
        if (!record) continue;
        if (record->initOdds != usedInitOdd) {
            usedInitOdd = record->initOdds;
            // One chili flew per step above x1, as many as the screen has cells.
            int32_t cells = 0;
            for (const auto& reel : spin.FreeRoundScreen(index)) cells += static_cast<int32_t>(reel.size());
            last = Presented{usedInitOdd, std::min(usedInitOdd - 1, cells), true};
        }
        // Tested after the initial multiplier, so when one record changes both, the raise is what
        // the result reports.
        if (record->odds != currentOdds && record->odds != record->initOdds) {
            currentOdds = record->odds;
            int32_t chilies = 0;
            for (const auto& reel : spin.FreeRoundScreen(index))
                chilies += static_cast<int32_t>(std::count(reel.begin(), reel.end(), chiliSymbolID));
            last = Presented{currentOdds, chilies, false};
        }
    }
    return last;
}

void FeatureProxy::ResetProxy() {
    freeExtendInfo.reset();
    isGetChili_ = false;
    usedInitOdd = 1;
    currentOdds = 1;
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger) {
    // A null extend info gives no record and logs nothing, unlike one that fails to read.
    if (extend.is_null()) return std::nullopt;
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The round's extendInfo " + error + "; the round has no multiplier");
        return record;
    }
    if (record->initOdds < 1) {
        if (logger)
            logger->LogError("The initial multiplier " + std::to_string(record->initOdds) +
                             " is below 1; the free game has no power bonus");
        record->initOdds = 1;
    }
    if (record->odds < 1) {
        if (logger)
            logger->LogError("The round's multiplier " + std::to_string(record->odds) +
                             " is below 1; the round raises nothing");
        // With odds equal to initOdds the raise tests fail. initOdds is corrected first, so this
        // fallback is at least 1.
        record->odds = record->initOdds;
    }
    return record;
}

const std::vector<FreeRecord>& FeatureProxy::FreeRoundRecords(
    const std::shared_ptr<Protocol::SpinResponseEntity>& reply) {
    // The lambda supplies this proxy's logger to the static ReadRecord.
    return records_.FreeRounds(reply,
                               [this](const lobbyrecord::Json& extend) { return ReadRecord(extend, logger.get()); });
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::FeatureProxy, "Korvane.Slot.Yestrin.FeatureProxy") {
    using Korvane::Slot::Yestrin::FeatureProxy;
    type.Base<Korvane::IProxy>().Field("reelProxy", &FeatureProxy::reelProxy, {{"inject"}});
}
