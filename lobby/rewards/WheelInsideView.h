#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class SingleWheelInside;

// The big wheel's face: each segment's value and the multiplier in its centre.
class WheelInsideView : public engine::Behaviour {
public:
    std::vector<engine::Ref<SingleWheelInside>> singleWheelInside;  // in segment order
    engine::Ref<engine::Text> centerMultiple, centerMultipleShadow;

    WheelInsideView() = default;
    WheelInsideView(const WheelInsideView& other)
        : Behaviour(other),
          singleWheelInside(other.singleWheelInside),
          centerMultiple(other.centerMultiple),
          centerMultipleShadow(other.centerMultipleShadow) {}

    // Segments the wheel data does not reach keep their last value.
    void SetWheelInsideScore(const std::vector<int64_t>& wheelScore);
    void SetWheelCenterMultiple(int32_t multiple);
    void Show();
    void Hide();

    // A multiplier as the wheel writes it: "5<size=90%>X".
    static std::string MultipleText(int32_t multiple);
};
