#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"

namespace engine {

enum class PathType { Linear, CatmullRom };
// How a path tween that turns its target along the way would turn it (in 3D, or in the plane of a
// top-down or side view); a path tween that does not turn its target moves it the same in each mode.
enum class PathMode { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };

// A path through points, walked at constant speed: At(0.5) is half its length along.
class TweenPathShape {
public:
    // `resolution`: samples per segment for measuring curved segments (at least 1).
    void Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type, int resolution);
    Vector3 At(float percentage) const;
    float Length() const { return samples_.empty() ? 0 : samples_.back().distance; }

private:
    struct Sample {
        float distance;  // from the path's start
        int segment;
        float t;
    };
    Vector3 SegmentPoint(int segment, float t) const;

    std::vector<Vector3> points_;
    std::vector<Sample> samples_;
    PathType type_ = PathType::Linear;
};

// Moves along `waypoints` from the value there is when the tween starts.
template <class Getter, class Setter>
Tween TweenPath(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear, int resolution = 10) {
    struct State {
        std::vector<Vector3> waypoints;
        TweenPathShape shape;
    };
    auto state = std::make_shared<State>();
    state->waypoints = std::move(waypoints);
    return Tweens::To(
        [getter, state, type, resolution]() mutable {
            state->shape.Build(getter(), state->waypoints, type, resolution);
            return 0.0f;
        },
        [setter, state](float percentage) mutable { setter(state->shape.At(percentage)); }, 1.0f, duration);
}

}  // namespace engine
