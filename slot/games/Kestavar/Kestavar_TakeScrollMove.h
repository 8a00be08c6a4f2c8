/*
 * Declares the figure's flight: sprites, offsets and sorting orders come from reflected fields,
 * while SetData and StartMove supply the timings, the two positions and the callbacks for each
 * use.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Korvane::Slot::Kestavar {

// A pooled figure that flies to a filed scroll, takes it and leaps away with it.
class Kestavar_TakeScrollMove : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> jumpInSprite, landingSprite, jumpOutSprite;
    engine::Vector3 jumpInStartScale{0.5f, 0.5f, 1};
    engine::Ref<engine::SpriteRenderer> spriteRenerder;
    engine::Vector3 scrollPosition, endPosition;
    // Local to the figure, as is scrollTakeOffset, because the scroll is placed by its local
    // position.
    engine::Vector3 scrollJumpOutPosition;
    float scrollTakeOffset = 0;
    // Degrees about z, applied when the leap starts; OnScroll sets the rotation back to zero.
    float scrollBehindRotate = -41.2f;
    engine::Ref<engine::GameObject> scroll;
    // Each runs at most once per flight and is emptied before the call.
    std::function<void()> on_TakeScroll, on_Complete;
    // SetData overwrites these three durations.
    float onScrollDelayJumpTime = 1;
    float showToScrollDuration = 1;
    float scrollToEndDuration = 1;
    int32_t scrollTakenSortingOrder = 1, scrollJumpOutSortingOrder = -1;

    Kestavar_TakeScrollMove() = default;
    Kestavar_TakeScrollMove(const Kestavar_TakeScrollMove&) = default;

    void SetData(float toScroll, float onScroll, float toEnd);
    void SetSortingOrder(int32_t order);
    void StartMove(const engine::Vector3& target, const engine::Vector3& end, std::function<void()> onTake,
                   std::function<void()> onComplete);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Picture(const std::shared_ptr<engine::Sprite>& sprite);
    void ScrollOrder(int32_t order);
    void OnScroll();
    void Leap();
    void Done();
    // True from StartMove until Done; tells OnDisable whether a flight still has to be ended.
    bool moving_ = false;
};

}  // namespace Korvane::Slot::Kestavar
