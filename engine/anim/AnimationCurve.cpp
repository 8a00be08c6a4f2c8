/*
 * Keeps keys sorted by time and reads a value at any time from them. Evaluate folds the time into
 * the keyed range through Wrap, finds the two keys around it and joins them with a cubic Hermite
 * polynomial. Its binary search relies on the order that set_keys and AddKey maintain.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // The stable sort leaves keys that share a time in the order given; unlike AddKey, this path
    // keeps such duplicates.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With the same slope at both ends the cubic becomes a straight line: (0, 1) to (2, 5) has
    // slope 2 and reads 3 at time 1.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Wrap(float time) const {
    float first = keys_.front().time;
    float last = keys_.back().time;
    float span = last - first;
    WrapMode mode = time < first ? preWrapMode : postWrapMode;
    // A zero span must leave here, before fmod and the division by it.
    if (span <= 0 || (time >= first && time <= last) || mode == WrapMode::Clamp) return std::clamp(time, first, last);
    float offset = std::fmod(time - first, span);
    if (offset < 0) offset += span;
    if (mode == WrapMode::Loop) return first + offset;
    // Ping-pong: even spans run forward, odd spans backward.
    float spans = std::floor((time - first) / span);
    // With keys from 0 to 2, time 2.5 has offset 0.5 in span 1 and reads at 1.5. Time -0.5 lies in
    // span -1, which fabs makes odd too, and reads at 0.5.
    bool backward = std::fmod(std::fabs(spans), 2.0f) == 1.0f;
    return backward ? last - offset : first + offset;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    if (std::isnan(time)) return keys_.front().value;
    time = Wrap(time);
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The two end checks above ensure that a key lies on each side, so both next and next - 1 can
    // be read.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
