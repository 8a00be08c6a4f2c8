/*
 * Turns the curve output of TweenerBase into a point between two vectors and passes it to
 * SetValue, where a subclass stores or applies it.
 */
#pragma once

#include "core/utility/MathUtil.h"
#include "engine/runtime/Vector.h"
#include "ui/effects/TweenerBase.h"

// A tween between two 2D vectors; subclasses say where the value lives.
class TweenVector2 : public TweenerBase {
public:
    TweenVector2() = default;
    // The end points are copied here; the base copy leaves playback idle.
    TweenVector2(const TweenVector2& other) : TweenerBase(other), _from(other._from), _to(other._to) {}

    engine::Vector2 From() const { return _from; }
    void SetFrom(engine::Vector2 value) { _from = value; }
    engine::Vector2 To() const { return _to; }
    void SetTo(engine::Vector2 value) { _to = value; }
    virtual engine::Vector2 Value() const = 0;
    virtual void SetValue(engine::Vector2 value) = 0;

    // Writes the end point directly, past the curve, and leaves the timers and playing flag alone.
    void SetToStart() override { SetValue(_from); }
    void SetToEnd() override { SetValue(_to); }

protected:
    void OnTweenUpdate(float evaluate) override { SetValue(Core::Utility::MathUtil::Linear(_from, _to, evaluate)); }
    void Finished() override {}

    engine::Vector2 _from;
    engine::Vector2 _to;
};
