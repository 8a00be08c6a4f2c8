#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvane::Slot::Quastel {

// One door of the collection: its three ball slots, their landing effects, and the light it shows
// when it fills.
class FeatureDoorView : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* DOOR_ANIMATION = "DownFeatureDoor";
    static constexpr const char* FLYBALL_FX_ANIMATION = "SymbolCollectionShine";

    engine::Ref<SymbolView> door;
    std::vector<engine::Ref<engine::GameObject>> ball;  // the slots, shown as balls land
    std::vector<engine::Ref<SymbolView>> ballLightFX;   // the landing effect of each slot
    engine::Ref<engine::GameObject> ballLight;
    float moveTime = 0.5f;
    float smallerTime = 0.5f;
    engine::Vector3 smallScale{0.125f, 0.125f, 1};
    engine::Vector2 movePercentage{0.5f, 0.5f};

    FeatureDoorView() = default;
    FeatureDoorView(const FeatureDoorView&) = default;

    // Opens the door; `callback` when its clip ends.
    void DoDoorAnimation(Callback callback);
    void DoBallLight(float time);
    // Flies `symbolBall` into slot `ballNumber`; on landing the slot shows, `playFX` and then
    // `callback` run. A slot the door does not have still lands the ball.
    void DoFlyBall(int32_t ballNumber, engine::Ref<SymbolView> symbolBall, Callback playFX, Callback callback);
    void PlayFlyBallFX(engine::Ref<SymbolView> symbolBallFX);
    // Closed, with every slot empty.
    void ResetDoor();
    // The first `balls` slots filled, and the door open when `open`, as the collection left it.
    void ShowCollected(int32_t balls, bool open);
    int32_t BallsShown() const;

protected:
    void OnDestroy() override;
};

}  // namespace Korvane::Slot::Quastel
