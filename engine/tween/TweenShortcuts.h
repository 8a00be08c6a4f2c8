#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"

// Shortcuts over getter/setter pairs for the common cases: one axis of a vector, the alpha of a
// colour, a fill amount, a text, and Euler angles by the shortest way round.
namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

namespace detail {
inline float& Component(Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }
// The signed change from `from` to `to` degrees that turns at most half a circle.
inline float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}
}  // namespace detail

// Tweens one axis of a vector; the other axes are read fresh at every step.
template <class Getter, class Setter>
Tween TweenAxis(Getter getter, Setter setter, Axis axis, float endValue, float duration) {
    return Tweens::To(
        [getter, axis]() mutable {
            Vector3 v = getter();
            return detail::Component(v, axis);
        },
        [getter, setter, axis](float value) mutable {
            Vector3 v = getter();
            detail::Component(v, axis) = value;
            setter(v);
        },
        endValue, duration);
}

// Tweens a colour's alpha, keeping its red, green and blue as they are at each step.
template <class Getter, class Setter>
Tween TweenAlpha(Getter getter, Setter setter, float endAlpha, float duration) {
    return Tweens::To([getter]() mutable { return Color(getter()).a; },
                      [getter, setter](float alpha) mutable {
                          Color c = getter();
                          c.a = alpha;
                          setter(c);
                      },
                      endAlpha, duration);
}

// Tweens a fill amount, kept within 0..1.
template <class Getter, class Setter>
Tween TweenFill(Getter getter, Setter setter, float endValue, float duration) {
    return Tweens::To([getter]() mutable { return static_cast<float>(getter()); },
                      [setter](float v) mutable { setter(std::fmin(1.0f, std::fmax(0.0f, v))); },
                      std::fmin(1.0f, std::fmax(0.0f, endValue)), duration);
}

// Reveals `endText` character by character over the text there is when the tween starts.
template <class Getter, class Setter>
Tween TweenText(Getter getter, Setter setter, std::string endText, float duration) {
    return Tweens::To([getter]() mutable { return std::string(getter()); },
                      [setter](const std::string& text) mutable { setter(text); }, std::move(endText), duration);
}

// Turns Euler angles to `endAngles` (degrees), each axis by its shortest way round; the start is
// read when the tween starts.
template <class Getter, class Setter>
Tween TweenEulerAngles(Getter getter, Setter setter, Vector3 endAngles, float duration) {
    struct Turn {
        Vector3 start, change;
    };
    auto turn = std::make_shared<Turn>();
    return Tweens::To(
        [getter, turn, endAngles]() mutable {
            turn->start = getter();
            turn->change = Vector3(detail::ShortestTurn(turn->start.x, endAngles.x),
                                   detail::ShortestTurn(turn->start.y, endAngles.y),
                                   detail::ShortestTurn(turn->start.z, endAngles.z));
            return 0.0f;
        },
        [setter, turn](float progress) mutable { setter(turn->start + turn->change * progress); }, 1.0f, duration);
}

}  // namespace engine
