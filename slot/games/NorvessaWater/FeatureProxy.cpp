/*
 * Rewrites the feature's grid of multiples in place for a round, and keeps the cells of a free
 * round's mystery wilds. InitFeatureFunctionForLinkProxy hangs two hooks on the LinkProxy: the
 * round hook finds the new C3 cells by comparing the lock state with lastRoundLockState and takes
 * their amounts out of the cells that already include them, and the completion hook forgets that
 * state. The reply's grid is copied before it is changed, so ResetOriginalMultiple can restore it
 * within the same round.
 */
#include "slot/games/NorvessaWater/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/NewLocks.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot::Norvessa_Water {

namespace {

// The multiple of a cell, or none for a cell the grid does not have.
int32_t* CellOf(FeatureProxy::Grid& grid, size_t reel, size_t row) {
    return reel < grid.size() && row < grid[reel].size() ? &grid[reel][row] : nullptr;
}

}  // namespace

FeatureProxy::~FeatureProxy() {
    // The hooks capture a raw this, so they must be gone before the object is.
    if (!linkProxy) return;
    linkProxy->featureExtendFunction = nullptr;
    linkProxy->featureCompleteExtendFunction = nullptr;
}

void FeatureProxy::InitFeatureFunctionForLinkProxy() {
    if (!linkProxy) return;
    linkProxy->featureExtendFunction = [this] { SetThisRoundMultiple(); };
    linkProxy->featureCompleteExtendFunction = [this] { ResetThisRoundMultiple(); };
}

void FeatureProxy::SetThisRoundMultiple() {
    // Cleared ahead of the early returns, so a round without a grid keeps neither the cells nor
    // the copy of the round before.
    thisRoundC3Pos = Positions();
    thisRoundC3Multiple = std::vector<int32_t>();
    copiedRound_ = -1;
    if (!linkProxy) return;
    const Grid* state = linkProxy->GetScreenLockState(-1);
    Grid* multiples = linkProxy->GetScreenLockMultiple(-1);
    if (!state || !multiples) return;
    // A feature resumed past its first round has the round before it in the record: its C3 are old.
    if (!lastRoundLockState && linkProxy->currentRound > 0)
        if (const Grid* before = linkProxy->GetScreenLockState(linkProxy->currentRound - 1))
            lastRoundLockState = *before;
    // Has to come before the setters below, which write into this same grid.
    originalScreenMultiple = *multiples;
    copiedRound_ = linkProxy->currentRound;
    bool first = true;
    // The first new C3's reply value includes those of the later new ones, so that single number
    // is the whole amount the round adds to C2 and older C3 cells.
    ForEachNewLock(*state, lastRoundLockState, kC3, [&](size_t reel, size_t row) {
        const int32_t* cell = CellOf(*multiples, reel, row);
        const int32_t value = cell ? *cell : 0;
        if (first) {
            SetC2Multiple(value);
            if (lastRoundLockState) SetC3Multiple(value);
        }
        thisRoundC3Pos.emplace_back(static_cast<float>(reel), static_cast<float>(row));
        thisRoundC3Multiple.push_back(value);
        first = false;
    });
    SetThisRoundC3Multiple(thisRoundC3Pos, thisRoundC3Multiple);
    // Replaced only at the end: the search for new cells and SetC3Multiple both need the state of
    // the round before.
    lastRoundLockState = *state;
}

void FeatureProxy::SetC2Multiple(int32_t firstC3Multiple) {
    const Grid* state = linkProxy ? linkProxy->GetScreenLockState(-1) : nullptr;
    Grid* multiples = linkProxy ? linkProxy->GetScreenLockMultiple(-1) : nullptr;
    if (!state || !multiples) return;
    for (size_t reel = 0; reel < state->size(); ++reel)
        for (size_t row = 0; row < (*state)[reel].size(); ++row)
            if ((*state)[reel][row] == kC2)
                if (int32_t* cell = CellOf(*multiples, reel, row)) *cell -= firstC3Multiple;
}

// Lowers only cells that were C3 in the last state too; the new ones are left to
// SetThisRoundC3Multiple.
void FeatureProxy::SetC3Multiple(int32_t firstC3Multiple) {
    const Grid* state = linkProxy ? linkProxy->GetScreenLockState(-1) : nullptr;
    Grid* multiples = linkProxy ? linkProxy->GetScreenLockMultiple(-1) : nullptr;
    if (!state || !multiples || !lastRoundLockState) return;
    for (size_t reel = 0; reel < state->size(); ++reel)
        for (size_t row = 0; row < (*state)[reel].size(); ++row) {
            const bool old = reel < lastRoundLockState->size() && row < (*lastRoundLockState)[reel].size() &&
                             (*lastRoundLockState)[reel][row] == kC3;
            if ((*state)[reel][row] == kC3 && old)
                if (int32_t* cell = CellOf(*multiples, reel, row)) *cell -= firstC3Multiple;
        }
}

// Works from the last cell back, so each subtraction uses later cells already reduced to their own
// value. Reply values 10, 6, 2 become 4, 4, 2: the last stays, the middle is 6 - 2, the first is
// 10 - 2 - 4. Going forward would take 6 off the first, which counts the 2 twice.
void FeatureProxy::SetThisRoundC3Multiple(const Positions& c3Pos, const std::vector<int32_t>&) {
    Grid* multiples = linkProxy ? linkProxy->GetScreenLockMultiple(-1) : nullptr;
    if (c3Pos.empty() || !multiples) return;
    const auto at = [&](size_t k) {
        return CellOf(*multiples, static_cast<size_t>(c3Pos[k].x), static_cast<size_t>(c3Pos[k].y));
    };
    // Each new C3's reply value holds its own and those of every new C3 after it.
    for (size_t k = c3Pos.size(); k-- > 0;)
        for (size_t j = c3Pos.size() - 1; j > k; --j)
            if (int32_t* cell = at(k); cell && at(j)) *cell -= *at(j);
}

void FeatureProxy::ResetOriginalMultiple() {
    if (!linkProxy || copiedRound_ < 0 || copiedRound_ != linkProxy->currentRound) return;
    if (Grid* multiples = linkProxy->GetScreenLockMultiple(-1)) *multiples = originalScreenMultiple;
    // One restore per copy: a second call in the same round does nothing.
    copiedRound_ = -1;
}

void FeatureProxy::ResetThisRoundMultiple() { lastRoundLockState.reset(); }

void FeatureProxy::SetRoundInfo(Positions normal, Positions extra) {
    freeWildCount = 0;
    wildPos = std::move(normal);
    extraWildPos = std::move(extra);
    // The round number is turned into an index, so round 1 gives 0, as does a missing round info.
    currentRound = spinProxy && spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber - 1 : 0;
    freeWildCount = static_cast<int32_t>(wildPos->size() + extraWildPos->size());
}

// Drops the lists but leaves freeWildCount as it is, so code that reads the lists has to test them
// even when the count is positive.
void FeatureProxy::ResetWildPos() {
    wildPos.reset();
    extraWildPos.reset();
}

bool FeatureProxy::CheckIsMysteryWildByPos(engine::Vector2 pos) const {
    if (freeWildCount <= 0) return false;
    for (const auto* list : {&wildPos, &extraWildPos})
        if (*list && std::find((*list)->begin(), (*list)->end(), pos) != (*list)->end()) return true;
    return false;
}

}  // namespace Korvane::Slot::Norvessa_Water

ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FeatureProxy, "Korvane.Slot.Norvessa_Water.FeatureProxy") {
    using Korvane::Slot::Norvessa_Water::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("linkProxy", &FeatureProxy::linkProxy, {{"inject"}})
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("isDummy", &FeatureProxy::isDummy);
}
