#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/link/LinkProxy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {
class SpinProxy;
}

namespace Korvane::Slot::Norvessa_Water {

// The game's model: a free round's mystery wilds, and the feature's round hook that turns each
// round's multiples into the values before its new C3 cells share theirs (the share effect then
// grows them back to the reply's). Positions are x reel, y row.
class FeatureProxy : public IProxy {
public:
    using Grid = LinkProxy::Grid;
    using Positions = std::vector<engine::Vector2>;

    std::shared_ptr<LinkProxy> linkProxy;   // injected
    std::shared_ptr<SpinProxy> spinProxy;   // injected
    int32_t freeWildCount = 0;              // both groups of the current free round; 0 for none
    std::optional<Positions> wildPos;       // the normal group, in reply order
    std::optional<Positions> extraWildPos;  // the extra group
    int32_t currentRound = 0;
    bool isDummy = false;
    std::optional<Grid> lastRoundLockState;  // none at creation and after every feature
    Grid originalScreenMultiple;             // the current round's multiples as the reply gave them
    Positions thisRoundC3Pos;                // the round's new C3 cells, reel by reel: the share order
    std::vector<int32_t> thisRoundC3Multiple;

    // The feature's model may outlive this one: it is left without the hooks into it.
    ~FeatureProxy() override;

    void InitFeatureFunctionForLinkProxy();
    void SetThisRoundMultiple();
    void SetC2Multiple(int32_t firstC3Multiple);
    void SetC3Multiple(int32_t firstC3Multiple);
    void SetThisRoundC3Multiple(const Positions& c3Pos, const std::vector<int32_t>& multiple);
    // The reply's multiples back in place of the round's rewritten ones; only in the round whose
    // copy was taken, so a stray call never puts one round's values into another.
    void ResetOriginalMultiple();
    void ResetThisRoundMultiple();

    void SetRoundInfo(Positions normal, Positions extra);
    void ResetWildPos();
    bool FreeHasMysteryThisRound() const { return freeWildCount > 0; }
    bool CheckIsMysteryWildByPos(engine::Vector2 pos) const;

private:
    int32_t copiedRound_ = -1;  // the round `originalScreenMultiple` belongs to, -1 for none
};

}  // namespace Korvane::Slot::Norvessa_Water
