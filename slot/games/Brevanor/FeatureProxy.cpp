/*
 * Keeps the current and the previous free round record and answers from them which wilds are new,
 * how many stages remain and which scatter to show. ReadRecord checks a reply's extend info,
 * SetRoundInfo shifts the records along, and the queries compare the two. With no current record
 * they fall back to empty or default answers. ParseWildWinInfo goes further and edits the wins
 * held by the shared win model.
 */
#include "slot/games/Brevanor/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

namespace Korvane::Slot::Brevanor {

void FeatureProxy::SetRoundInfo(FreeRecord record) {
    // An empty current record does not replace the previous one. After a good round A, a refused
    // round and a good round B, B is still compared with A.
    if (currentFreeExtendInfo) previousFreeExtendInfo = std::move(currentFreeExtendInfo);
    currentFreeExtendInfo = std::move(record);
}

std::vector<bool> FeatureProxy::GetCurrentLockColumn() const {
    return currentFreeExtendInfo ? currentFreeExtendInfo->lockColumn : std::vector<bool>();
}

// The next round then counts as a first one, so all its locked wilds show anew. The trigger's
// stage count is kept, and TotalState returns it again.
void FeatureProxy::ResetProxy() {
    currentFreeExtendInfo.reset();
    previousFreeExtendInfo.reset();
}

// A missing record or a reel outside the list counts as unlocked, so callers need not check the
// index.
bool FeatureProxy::Locked(const FreeRecord& record, int32_t reel) const {
    return record && reel >= 0 && static_cast<size_t>(reel) < record->lockColumn.size() &&
           record->lockColumn[static_cast<size_t>(reel)];
}

std::vector<int32_t> FeatureProxy::GetNewLockIndexs() const {
    std::vector<int32_t> indexes;
    if (!currentFreeExtendInfo) return indexes;
    // Locks on reels 3 and 4 followed by 2, 3 and 4 give just 2; followed by 0, 3 and 4 they give
    // all three.
    const bool all = !previousFreeExtendInfo || Locked(currentFreeExtendInfo, 0);
    const auto reels = static_cast<int32_t>(currentFreeExtendInfo->lockColumn.size());
    for (int32_t reel = 0; reel < reels; ++reel)
        if (Locked(currentFreeExtendInfo, reel) && (all || !Locked(previousFreeExtendInfo, reel)))
            indexes.push_back(reel);
    return indexes;
}

std::vector<bool> FeatureProxy::WinContainsLockWilds() const {
    std::vector<bool> marked(kReels, false);
    if (!winProxy || !winProxy->winParseData) return marked;
    for (const WinInfo& win : winProxy->winParseData->winInfos) {
        if (win.lineIndex == -1) continue;
        for (size_t i = 0; i < win.winSymbolPos.size() && i < marked.size(); ++i)
            if (Locked(currentFreeExtendInfo, static_cast<int32_t>(i))) marked[i] = true;
    }
    return marked;
}

// Testing for a difference is enough because ReadRecord refuses more stages played than granted
// and added. With 3 granted, 1 added and 3 played, 4 differs from 3 and a stage follows.
bool FeatureProxy::HasNextStage() const {
    return currentFreeExtendInfo && int64_t{currentFreeExtendInfo->totalStage} + currentFreeExtendInfo->addStage !=
                                        currentFreeExtendInfo->currentStage;
}

int32_t FeatureProxy::AddStage() const { return currentFreeExtendInfo ? currentFreeExtendInfo->addStage : 0; }

int32_t FeatureProxy::TotalState() const {
    return currentFreeExtendInfo ? currentFreeExtendInfo->totalStage : enterFreeGameTotalStage;
}

int32_t FeatureProxy::CurrentStage() const { return currentFreeExtendInfo ? currentFreeExtendInfo->currentStage : 0; }

// After two stages the next has 5 - 2 = 3 spins; without a record the result is 5.
int32_t FeatureProxy::GetNewTotalRound() const { return kMostStages - CurrentStage(); }

// Const covers this model alone: the shared wins are changed in place. The reel comes from the
// cell's x position, not from its place in the win, so special hits are covered too.
void FeatureProxy::ParseWildWinInfo() const {
    if (!winProxy || !winProxy->winParseData) return;
    for (WinInfo& win : winProxy->winParseData->winInfos)
        for (WinSymbolInfo& cell : win.winSymbolPos)
            if (Locked(currentFreeExtendInfo, static_cast<int32_t>(cell.positions.x))) cell.id = kWildID;
}

int32_t FeatureProxy::StageScatterID() const { return kStageScatterID + AddStage(); }

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger) {
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) {
        if (logger) logger->LogError("The free round's extendInfo " + error + "; the round shows no stage");
        return record;
    }
    const FeatureExtendInfoForFreeGameResult& r = *record;
    // Summed in 64 bits so that very large values cannot wrap around and pass the limit check.
    const int64_t stages = int64_t{r.totalStage} + r.addStage;
    // The first failed check supplies the logged reason. Three stages granted and two added pass
    // with 5, while three added are refused with 6.
    if (r.lockColumn.size() != static_cast<size_t>(kReels))
        error = "has " + std::to_string(r.lockColumn.size()) + " locks for " + std::to_string(kReels) + " reels";
    else if (r.totalStage < 1 || r.addStage < 0 || stages > kMostStages)
        error = "grants " + std::to_string(r.totalStage) + " and adds " + std::to_string(r.addStage) +
                " stages, beyond the " + std::to_string(kMostStages) + " swords";
    else if (r.currentStage < 0 || r.currentStage > stages)
        error = "has played " + std::to_string(r.currentStage) + " of " + std::to_string(stages) + " stages";
    if (error.empty()) return record;
    if (logger) logger->LogError("The free round's extendInfo " + error + "; the round shows no stage");
    return std::nullopt;
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::FeatureProxy, "Korvane.Slot.Brevanor.FeatureProxy") {
    using Korvane::Slot::Brevanor::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("winProxy", &FeatureProxy::winProxy, {{"inject"}})
        .Field("enterFreeGameTotalStage", &FeatureProxy::enterFreeGameTotalStage);
}
