/*
 * Keeps the free game's replay state and answers questions about it from the spin reply.
 * ReadRecord turns extend info into a checked record, SetCurrentRoundInfo makes a record current
 * and derives the death mask and full flag from it, and the grid queries then read the current or
 * previous record. The running dart count is separate state that UpdateSurikenCount adds to. A
 * missing record reads as an empty grid, so the loops over figures simply find nothing.
 */
#include "slot/games/Kestavar/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "ui/core/QORException.h"

namespace Korvane::Slot::Kestavar {

const FigureGrid& FeatureProxy::Grid(const FreeRecord& record) {
    // The static empty grid lets the function return a reference even when there is no record.
    static const FigureGrid none;
    return record ? record->kestavarPosition : none;
}

void FeatureProxy::SetCurrentRoundInfo(const FreeRecord& record) {
    specialFeatureIniNumberOfDart_ = record ? record->specialFeatureIniNumberOfDart : 0;
    // The dart count is stored before the broadcast so that a listener can read the new value.
    if (specialFeatureIniNumberOfDart_ > 0 && listener)
        listener->Broadcast(Feature_Round1_Kestavar::REQUEST_POWER_CARD_EFFECT);
    // On the first round there is no current record, so the new one also serves as the previous.
    // Rounds A then B give A/A, then A/B as previous/current.
    preFreeExtendInfo = currentFreeExtendInfo ? currentFreeExtendInfo : record;
    currentFreeExtendInfo = record;
    // Both derived values read the current grid, so they must follow the assignment above.
    SetRoundDeathKestavar();
    fullKestavar = isFullKestavar();
}

// Rebuilds the mask in the grid's shape, true where a figure was hit: a reel of 0, -1, 1 gives
// false, true, false. An empty grid leaves an empty mask.
void FeatureProxy::SetRoundDeathKestavar() {
    const FigureGrid& grid = GetCurrentKestavarPosition();
    needDeathKestavarPos.assign(grid.size(), {});
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (int32_t cell : grid[reel]) needDeathKestavarPos[reel].push_back(cell == -1);
}

bool FeatureProxy::isFullKestavar() const {
    const FigureGrid& grid = GetCurrentKestavarPosition();
    // Without this check a missing record would count as full, since the loop would find no empty
    // cell.
    if (grid.empty()) return false;
    for (const auto& reel : grid)
        for (int32_t cell : reel)
            if (cell == 0) return false;
    return true;
}

bool FeatureProxy::needLastSpinOnRound1() {
    if (!spinProxy || !spinProxy->roundInfo || spinProxy->roundInfo->roundNumber != freeGameRoundOneCount) return false;
    int32_t standing = 0;
    for (const auto& reel : GetCurrentKestavarPosition())
        for (int32_t cell : reel) standing += cell == 1;
    // Seven darts counted and three standing figures make 10, one scroll, so the extra spin is
    // needed; six and three do not. Figures already hit (-1) are not in the sum.
    const bool need = surikenCount + standing >= kDartsPerScroll;
    if (need) hasExtraRound = true;
    return need;
}

std::optional<Protocol::RoundInfo> FeatureProxy::FreeRoundInfo(bool last) const {
    const Protocol::FreeGameResult* free = spinProxy ? spinProxy->FreeResult() : nullptr;
    if (!free || !free->freeGameOneRoundResult || free->freeGameOneRoundResult->empty()) return std::nullopt;
    return last ? free->freeGameOneRoundResult->back().roundInfo : free->freeGameOneRoundResult->front().roundInfo;
}

// Totals of 10, 10, 5 give index 2. Rounds without a round counter are skipped, but a first round
// without one counts as total 0.
int32_t FeatureProxy::FirstRoundTwoIndex() const {
    const Protocol::FreeGameResult* free = spinProxy ? spinProxy->FreeResult() : nullptr;
    if (!free || !free->freeGameOneRoundResult || free->freeGameOneRoundResult->empty()) return -1;
    const auto& rounds = *free->freeGameOneRoundResult;
    const int32_t first = rounds.front().roundInfo ? rounds.front().roundInfo->totalRound : 0;
    for (size_t i = 1; i < rounds.size(); ++i)
        if (rounds[i].roundInfo && rounds[i].roundInfo->totalRound != first) return static_cast<int32_t>(i);
    return -1;
}

bool FeatureProxy::isEarlyToR2() const {
    if (surikenCount < kMostDarts) return false;
    const std::optional<Protocol::RoundInfo> first = FreeRoundInfo(false);
    // A value in first implies that spinProxy is set, which allows the dereference here.
    return first && spinProxy->roundInfo && first->totalRound != spinProxy->roundInfo->totalRound;
}

// The row count comes from the first reel. Without a spin proxy or screen both sizes are 0, which
// switches off the shape checks in ReadRecord.
void FeatureProxy::ScreenShape(size_t& reels, size_t& rows) const {
    reels = spinProxy ? spinProxy->screenSymbol.size() : 0;
    rows = reels > 0 ? spinProxy->screenSymbol.front().size() : 0;
}

const std::vector<FreeRecord>& FeatureProxy::FreeRoundRecords() {
    return FreeRoundRecordProxy::FreeRoundRecords(spinProxy ? spinProxy->entity : nullptr);
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend) const {
    size_t reels = 0, rows = 0;
    ScreenShape(reels, rows);
    return ReadRecord(extend, reels, rows, logger.get());
}

FreeRecord FeatureProxy::RecordOf(int32_t round) {
    const std::vector<FreeRecord>& records = FreeRoundRecords();
    if (round < 0 || static_cast<size_t>(round) >= records.size()) {
        if (logger)
            logger->LogError("The spin reply has no free round " + std::to_string(round) + "; it counts no darts");
        return std::nullopt;
    }
    return records[static_cast<size_t>(round)];
}

FreeRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend, size_t reels, size_t rows,
                                    ZentIoC::ILogger* logger) {
    std::string error;
    FreeRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    // Each rejection goes through here, so a bad record logs its reason and comes back as none,
    // never as a partly checked grid.
    const auto fail = [&](const std::string& why) {
        if (logger) logger->LogError("The round's extendInfo " + why + "; the round has no figures");
        return FreeRecord();
    };
    if (!record) return fail(error);
    // The grid indexes the figures and the reels' cells: it must be the screen's shape.
    if (reels > 0 && record->kestavarPosition.size() != reels)
        return fail("holds " + std::to_string(record->kestavarPosition.size()) + " reels of figures for " +
                    std::to_string(reels) + " reels");
    for (const auto& reel : record->kestavarPosition) {
        if (rows > 0 && reel.size() != rows)
            return fail("holds a reel of " + std::to_string(reel.size()) + " figure cells for " + std::to_string(rows) +
                        " rows");
        // The value 2 is accepted as well as the -1, 0 and 1 that the server sends.
        for (int32_t cell : reel)
            if (cell < -1 || cell > 2) return fail("holds the figure value " + std::to_string(cell));
    }
    // At least one count is negative here, so the smaller of the two is one that failed.
    if (record->numberOfDart < 0 || record->specialFeatureIniNumberOfDart < 0)
        return fail("counts " + std::to_string(std::min(record->numberOfDart, record->specialFeatureIniNumberOfDart)) +
                    " darts");
    return record;
}

// Index n above 0 reads record n - 1's count. Index 0 reads record 0 and takes off its standing
// figures: 5 darts with 2 standing give 3, held at 0 or above.
int32_t FeatureProxy::GetRoundSurikenCount(int32_t roundIndex) {
    if (roundIndex < 0) return 0;
    const FreeRecord record = RecordOf(roundIndex == 0 ? 0 : roundIndex - 1);
    if (!record) return 0;
    if (roundIndex > 0) return record->numberOfDart;
    int32_t standing = 0;
    for (const auto& reel : record->kestavarPosition)
        for (int32_t cell : reel) standing += cell == 1;
    return std::max(0, record->numberOfDart - standing);
}

FigureGrid FeatureProxy::GetRecoveryLockWildViewPosition() {
    const int32_t index = recoveryProxy ? recoveryProxy->recoveryInfo.freeResultIndex : -1;
    // Recovery index 3 shows record 2's figures; both -1 and 0 fall back to record 0.
    const FreeRecord record = RecordOf(index != -1 && index != 0 ? index - 1 : 0);
    return record ? record->kestavarPosition : FigureGrid();
}

// Adds to the running total, so it must run once per round: a second call on the same grid counts
// its figures again.
void FeatureProxy::UpdateSurikenCount() {
    for (const auto& reel : GetCurrentKestavarPosition())
        for (int32_t cell : reel) surikenCount += cell == 1 || cell == -1;
}

// Changes only the current record and ignores cells outside the grid. The death mask and full flag
// keep their values from SetCurrentRoundInfo.
void FeatureProxy::SetCurrentKestavarPosition(int32_t x, int32_t y, int32_t value) {
    if (!currentFreeExtendInfo || x < 0 || y < 0) return;
    FigureGrid& grid = currentFreeExtendInfo->kestavarPosition;
    if (static_cast<size_t>(x) >= grid.size() || static_cast<size_t>(y) >= grid[static_cast<size_t>(x)].size()) return;
    grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = value;
}

// Looks at the previous grid, so a 2 written into the current round shows up here once the next
// record has taken its place.
bool FeatureProxy::HaveMultiplyFeature() const {
    for (const auto& reel : GetPreviousKestavarposition())
        for (int32_t cell : reel)
            if (cell == 2) return true;
    return false;
}

// Counts every cell that is not empty, including figures hit this round.
int32_t FeatureProxy::GetLockKestavarCount() const {
    int32_t count = 0;
    for (const auto& reel : GetCurrentKestavarPosition())
        for (int32_t cell : reel) count += cell != 0;
    return count;
}

engine::Transform* FeatureProxy::GetUIScrollPos() const {
    if (!ui_scroll) throw QORException("ui_scroll UnSetup");
    return ui_scroll.Get();
}

const std::vector<engine::Vector3>& FeatureProxy::scrollPositions() {
    // Fallback until SetscrollPositions supplies a list: five places, one per possible scroll, 0.6
    // apart in x.
    if (!scrollPositions_) {
        if (logger) logger->Log("Get Null Position");
        scrollPositions_ = std::vector<engine::Vector3>{
            {-5.0f, -3.8f, 0}, {-4.4f, -3.8f, 0}, {-3.8f, -3.8f, 0}, {-3.2f, -3.8f, 0}, {-2.6f, -3.8f, 0}};
    }
    return *scrollPositions_;
}

void FeatureProxy::SetRound2Recovery() {
    if (logger) logger->Log("Recovery Round Index : " + std::to_string(spinProxy ? spinProxy->freeResultIndex() : -1));
}

void FeatureProxy::ResetProxy() {
    // If the current record stayed, the next free game's first round would take it as its previous
    // one.
    currentFreeExtendInfo.reset();
    preFreeExtendInfo.reset();
    needDeathKestavarPos.clear();
    surikenCount = 0;
    hasExtraRound = false;
    freeGameType = 0;
}

}  // namespace Korvane::Slot::Kestavar

// Only the two injected proxies are registered; the round state is not part of the type
// description.
ENGINE_TYPE(Korvane::Slot::Kestavar::FeatureProxy, "Korvane.Slot.Kestavar.FeatureProxy") {
    using Korvane::Slot::Kestavar::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &FeatureProxy::recoveryProxy, {{"inject"}});
}
