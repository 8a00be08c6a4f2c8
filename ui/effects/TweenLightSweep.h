#pragma once

#include "ui/effects/TweenVector2.h"

#include "engine/runtime/Vector.h"

namespace Game::LightSweep {

// A 2D tween whose value stays in itself; the sweep reads it.
class TweenLightSweep : public TweenVector2 {
public:
    TweenLightSweep() = default;
    TweenLightSweep(const TweenLightSweep& other) : TweenVector2(other) {}
    engine::Vector2 Value() const override { return value_; }
    void SetValue(engine::Vector2 value) override { value_ = value; }

protected:
    void OnAwake() override {}
    void OnStart() override {}

private:
    engine::Vector2 value_;
};

}  // namespace Game::LightSweep
