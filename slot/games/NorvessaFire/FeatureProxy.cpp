/*
 * Holds the spin's extend record and answers questions about its wilds and locked cells.
 * SetRoundInfo stores the record and rebuilds the wild list from it. Two hooks placed on the link
 * proxy set and reset the round's multiple, using the lock grid remembered from the round before.
 */
#include "slot/games/NorvessaFire/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/NewLocks.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot::Norvessa_Fire {

// Both hooks capture this proxy's raw pointer, and the shared link proxy may outlive it, so they
// are removed here.
FeatureProxy::~FeatureProxy() {
    if (!linkProxy) return;
    linkProxy->featureExtendFunction = nullptr;
    linkProxy->featureCompleteExtendFunction = nullptr;
}

void FeatureProxy::SetRoundInfo(FeatureExtendInfoForFreeGameResult info) {
    currentFreeExtendInfo = std::move(info);
    ParseFeature();
}

void FeatureProxy::ParseFeature() {
    // Cleared before the early return, so a spin without wild multiples does not keep the last
    // spin's wilds.
    _wildPosition.clear();
    hasMultipleWild = false;
    if (!currentFreeExtendInfo || !currentFreeExtendInfo->wildMultiple) return;
    const auto& grid = *currentFreeExtendInfo->wildMultiple;
    for (size_t i = 0; i < grid.size(); ++i)
        for (size_t j = 0; j < grid[i].size(); ++j) {
            if (grid[i][j] <= 0) continue;
            // A 3 at grid[2][1] becomes the position (2, 1), reel then row, with multiplier 3.
            _wildPosition.emplace_back(engine::Vector2(static_cast<float>(i), static_cast<float>(j)), grid[i][j]);
            hasMultipleWild = true;
        }
}

// A cell outside the grid, or a missing record, gives 0; a cell inside gives its stored value,
// which can be negative.
int32_t FeatureProxy::GetWildMultiple(int32_t posX, int32_t posY) const {
    if (!currentFreeExtendInfo || !currentFreeExtendInfo->wildMultiple || posX < 0 || posY < 0) return 0;
    const auto& grid = *currentFreeExtendInfo->wildMultiple;
    const auto x = static_cast<size_t>(posX), y = static_cast<size_t>(posY);
    return x < grid.size() && y < grid[x].size() ? grid[x][y] : 0;
}

// Gives each cell's amount as bet times lock multiple: a total bet of 500 and a multiple of 4 give
// 2000. Jackpot cells give -1, and cells without a multiple give 0. Both grids are bounds-checked
// because either may be absent or smaller than 5 by 3.
std::array<std::array<int64_t, 3>, 5> FeatureProxy::GetOriginalSymbolNumber() const {
    std::array<std::array<int64_t, 3>, 5> numbers{};
    const LinkProxy::Grid* state = linkProxy ? linkProxy->GetScreenLockState(-1) : nullptr;
    const LinkProxy::Grid* multiples = linkProxy ? linkProxy->GetScreenLockMultiple(-1) : nullptr;
    const int64_t totalBet = balanceProxy ? balanceProxy->TotalBet() : 0;
    for (size_t reel = 0; reel < numbers.size(); ++reel)
        for (size_t row = 0; row < numbers[reel].size(); ++row) {
            const bool inState = state && reel < state->size() && row < (*state)[reel].size();
            if (inState && (*state)[reel][row] >= 10000) {
                numbers[reel][row] = -1;
                continue;
            }
            const bool hasMultiple = multiples && reel < multiples->size() && row < (*multiples)[reel].size();
            numbers[reel][row] = hasMultiple ? totalBet * int64_t{(*multiples)[reel][row]} : 0;
        }
    return numbers;
}

void FeatureProxy::InitFeatureFunctionForLinkProxy() {
    lastRoundLockState.reset();
    if (linkProxy) linkProxy->featureExtendFunction = [this] { SetThisRoundMultiple(); };
}

void FeatureProxy::InitFeatureCompleteFunctionForLinkProxy() {
    if (linkProxy) linkProxy->featureCompleteExtendFunction = [this] { ResetThisRoundMultiple(); };
}

// Doubles the round's multiple once for every newly locked C3: three new ones give 1 << 3 = 8,
// none gives 1.
void FeatureProxy::SetThisRoundMultiple() {
    if (!linkProxy) return;
    const LinkProxy::Grid* state = linkProxy->GetScreenLockState(-1);
    if (!state) {
        linkProxy->thisRoundFeatureMultiple = 1;
        return;
    }
    int32_t fresh = 0;
    ForEachNewLock(*state, lastRoundLockState, kC3, [&fresh](size_t, size_t) { ++fresh; });
    // Fifteen cells at most, so the divisor fits.
    linkProxy->thisRoundFeatureMultiple = int32_t{1} << fresh;
    // Saved only after the count, as the next round's new locks are those missing from this grid.
    lastRoundLockState = *state;
}

void FeatureProxy::ResetThisRoundMultiple() {
    if (linkProxy) linkProxy->thisRoundFeatureMultiple = 1;
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::FeatureProxy, "Korvane.Slot.Norvessa_Fire.FeatureProxy") {
    using Korvane::Slot::Norvessa_Fire::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("balanceProxy", &FeatureProxy::balanceProxy, {{"inject"}})
        .Field("gameStateProxy", &FeatureProxy::gameStateProxy, {{"inject"}})
        .Field("linkProxy", &FeatureProxy::linkProxy, {{"inject"}})
        .Field("useDummyData", &FeatureProxy::useDummyData);
}
