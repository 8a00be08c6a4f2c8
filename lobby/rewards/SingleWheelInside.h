#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// One segment of the big wheel: the credit it pays, in thousands.
class SingleWheelInside : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;

    SingleWheelInside() = default;
    SingleWheelInside(const SingleWheelInside& other) : Behaviour(other), scoreText(other.scoreText) {}

    void SetScoreText(int64_t score);
    void Show();
    void Hide();
};
