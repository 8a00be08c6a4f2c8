#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ellowyn {

// Spin: each landed scatter's reel symbol is hidden while its hit clip plays, and the state
// holds until the last one has played.
class WaitScatterAnimationCmd : public ICommand {
public:
    static constexpr const char* SCATTER_HIT_CLIP = "Base_SymbolC1Hit";

    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<SymbolView> symbolView;          // its animator holds the scatter clips
    int32_t dampingCount = 0;
    float lastC1PosX = 0;
    std::deque<engine::Vector2> c1Pos;
    float animationDuration = 0;

    WaitScatterAnimationCmd() = default;
    WaitScatterAnimationCmd(const WaitScatterAnimationCmd& other) : ICommand(other) {}
    ~WaitScatterAnimationCmd() override;

    void Execute(engine::Behaviour* host) override;
    void DoReset() override;
    void OnSingleReelDamping();
    void OnAllReelStop();

private:
    void Toggle(const engine::Vector2& cell, bool visible);
    void CompleteLater();
    void KillWaits();

    std::vector<engine::Tween> waits_;
};

}  // namespace Korvane::Slot::Ellowyn
