/*
 * Turns a list of points into a path that can be walked at even speed. Build measures the path
 * once, storing the running distance at sample positions; At then searches those samples for the
 * wanted distance and has SegmentPoint compute the position. Build has to run before At gives
 * anything but a zero vector.
 */
#include "engine/tween/TweenPath.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

ENGINE_ENUM(engine::PathType, "engine.PathType", {{0, "Linear"}, {1, "CatmullRom"}});
ENGINE_ENUM(engine::PathMode, "engine.PathMode",
            {{0, "Ignore"}, {1, "Full3D"}, {2, "TopDown2D"}, {3, "Sidescroller2D"}});

namespace engine {

namespace {
float Distance(const Vector3& a, const Vector3& b) { return (b - a).magnitude(); }
}  // namespace

void TweenPathShape::Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type, int resolution) {
    type_ = type;
    // Clearing first lets the same shape be built again from a new start.
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    samples_.clear();
    samples_.push_back({0, 0, 0});
    // A straight segment needs a single sample, as its length is exact; a curve is measured as
    // short chords.
    const int steps = type == PathType::Linear ? 1 : std::max(resolution, 1);
    float distance = 0;
    for (int segment = 0; segment + 1 < static_cast<int>(points_.size()); ++segment) {
        Vector3 previous = points_[static_cast<size_t>(segment)];
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Vector3 point = SegmentPoint(segment, t);
            distance += Distance(previous, point);
            samples_.push_back({distance, segment, t});
            previous = point;
        }
    }
}

Vector3 TweenPathShape::SegmentPoint(int segment, float t) const {
    const auto at = [this](int i) {
        // Clamping the index repeats the first or last point for neighbours that lie outside the
        // path.
        return points_[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(points_.size()) - 1))];
    };
    const Vector3 p1 = at(segment), p2 = at(segment + 1);
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    // Catmull-Rom through p1 and p2; the ends repeat their point as the outer control point.
    const Vector3 p0 = at(segment - 1), p3 = at(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 TweenPathShape::At(float percentage) const {
    if (points_.empty()) return {};
    if (percentage >= 1 || samples_.size() < 2) return percentage >= 1 ? points_.back() : points_.front();
    if (percentage <= 0) return points_.front();
    // With points at x = 0, 1 and 4 on a linear path, At(0.5) wants distance 2; the sample found
    // is at 4, f = (2 - 1) / 3, and segment 1 at t = 1/3 gives x = 2.
    const float wanted = percentage * Length();
    // Starts at the second sample so that `next - 1` exists.
    auto next = std::lower_bound(samples_.begin() + 1, samples_.end(), wanted,
                                 [](const Sample& s, float d) { return s.distance < d; });
    if (next == samples_.end()) return points_.back();
    const Sample& before = *(next - 1);
    float span = next->distance - before.distance;
    // If all points coincide the length is 0, and f stays 0 instead of dividing by zero.
    float f = span > 0 ? (wanted - before.distance) / span : 0;
    // The sample before may close the previous segment at t = 1, which is the same place as t = 0
    // of this one.
    float t0 = before.segment == next->segment ? before.t : 0;
    return SegmentPoint(next->segment, t0 + (next->t - t0) * f);
}

}  // namespace engine
