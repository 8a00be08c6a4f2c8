#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

// A fold-out menu: items slide out of a start point one after another into their slots and fold
// back the same way, with a background that grows and shrinks with them.
class UIPopView : public engine::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    Direction direction = Direction::Vertical;
    engine::Ref<engine::Image> backGround;
    std::vector<engine::Ref<engine::RectTransform>> menuItems;
    float backgroundStartSize = 0;
    float firstItemOffset = 0;
    float itemStep = 0;
    engine::Vector3 itemStartPosition;

    UIPopView() = default;
    UIPopView(const UIPopView& other)
        : Behaviour(other),
          direction(other.direction),
          backGround(other.backGround),
          menuItems(other.menuItems),
          backgroundStartSize(other.backgroundStartSize),
          firstItemOffset(other.firstItemOffset),
          itemStep(other.itemStep),
          itemStartPosition(other.itemStartPosition) {}

    void PlayShowItemTween(float duration, std::function<void()> onComplete);
    void PlayHideitemTween(float duration, std::function<void()> onComplete);
    void ClearTween();

protected:
    void OnDestroy() override { ClearTween(); }

private:
    int Axis() const { return direction == Direction::Vertical ? 1 : 0; }
    float Slot(int32_t i) const { return firstItemOffset + static_cast<float>(i) * itemStep; }
    void TweenBackground(float from, float to, float duration);
    // Moves items [first, n) together from `from` (a local position) to `to` on the axis, stage by stage.
    void RunStages(std::vector<std::pair<int32_t, float>> stages, size_t at, float stageTime,
                   std::function<void()> onComplete, bool showing);

    engine::Tween bgTween;
    engine::Tween itemTween;
};
