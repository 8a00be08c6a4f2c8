#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/games/NorvessaFire/FeatureExtendInfoForFreeGameResult.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {
class BalanceProxy;
class GameStateProxy;
class SpinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Fire {

// The game's model: the multiplier wilds of the last record read, and the feature's hooks that
// divide each round's shown values by the doublings its new C3 cells are still to play.
class FeatureProxy : public IProxy {
public:
    static constexpr int32_t kC3 = 3;

    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::optional<FeatureExtendInfoForFreeGameResult> currentFreeExtendInfo;
    bool hasMultipleWild = false;
    std::vector<std::vector<int32_t>> finalRespinSymbol;
    bool useDummyData = false;
    std::optional<LinkProxy::Grid> lastRoundLockState;  // none at a feature's start

    // The feature's model may outlive this one: it is left without the hooks into it.
    ~FeatureProxy() override;

    void SetRoundInfo(FeatureExtendInfoForFreeGameResult info);
    void ParseFeature();
    const std::vector<WildFeature>& wildPositions() const { return _wildPosition; }
    int32_t GetWildMultiple(int32_t posX, int32_t posY) const;
    bool ThisRoundHasDoubleFeature() const { return true; }
    // Per cell of the current lock state: -1 for a jackpot, else the total bet times its multiple.
    std::array<std::array<int64_t, 3>, 5> GetOriginalSymbolNumber() const;
    void InitFeatureFunctionForLinkProxy();
    void InitFeatureCompleteFunctionForLinkProxy();
    void SetThisRoundMultiple();
    void ResetThisRoundMultiple();

private:
    std::vector<WildFeature> _wildPosition;
};

}  // namespace Korvane::Slot::Norvessa_Fire
