/*
 * Builds ready-made tweens for a transform's position, scale and rotation. Each pairs a getter and
 * a setter that look the transform up afresh through a Ref on every call, hands them to a general
 * tween builder, and tags the result with the transform as its target. The setter writes the whole
 * property, so two tweens running on the same one overwrite each other.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShortcuts.h"

#include <utility>
#include <vector>

// Transform tweens. Each has the transform as its target (Tweens::Kill(transform) stops them)
// and ends quietly when the transform is destroyed.
namespace engine {

namespace detail {
// Turns a lost transform into TweenTargetMissing, which ends the tween without an error. The
// reference is meant for immediate use within one getter or setter call and should not be stored.
inline Transform& LiveTransform(const Ref<Transform>& ref) {
    if (Transform* t = ref.Get()) return *t;
    throw TweenTargetMissing();
}
}  // namespace detail

inline Tween TweenMove(Transform* transform, const Vector3& end, float duration) {
    // The lambdas copy the Ref, since they run long after this function has returned and its
    // locals are gone.
    Ref<Transform> ref(transform);
    return Tweens::To([ref] { return detail::LiveTransform(ref).position(); },
                      [ref](const Vector3& v) { detail::LiveTransform(ref).SetPosition(v); }, end, duration)
        .SetTarget(transform);
}

inline Tween TweenLocalMove(Transform* transform, const Vector3& end, float duration) {
    // Reads and writes the local position, so the end value is relative to the parent, unlike in
    // TweenMove.
    Ref<Transform> ref(transform);
    return Tweens::To([ref] { return detail::LiveTransform(ref).localPosition(); },
                      [ref](const Vector3& v) { detail::LiveTransform(ref).SetLocalPosition(v); }, end, duration)
        .SetTarget(transform);
}

inline Tween TweenMoveAxis(Transform* transform, Axis axis, float end, float duration) {
    // TweenAxis gets the whole vector along with the axis, because the transform is read and
    // written as a full position; end is a single coordinate on that axis.
    Ref<Transform> ref(transform);
    return TweenAxis([ref] { return detail::LiveTransform(ref).position(); },
                     [ref](const Vector3& v) { detail::LiveTransform(ref).SetPosition(v); }, axis, end, duration)
        .SetTarget(transform);
}

inline Tween TweenLocalMoveAxis(Transform* transform, Axis axis, float end, float duration) {
    // The same pairing as TweenMoveAxis, but end is a coordinate in the parent's space.
    Ref<Transform> ref(transform);
    return TweenAxis([ref] { return detail::LiveTransform(ref).localPosition(); },
                     [ref](const Vector3& v) { detail::LiveTransform(ref).SetLocalPosition(v); }, axis, end, duration)
        .SetTarget(transform);
}

// The local position from where it stands when the tween starts, through `waypoints` (local too).
inline Tween TweenLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                            PathType type = PathType::Linear, int resolution = 10) {
    // The waypoints are taken by value and moved on, so the caller's list may change or go away
    // once the tween is made.
    Ref<Transform> ref(transform);
    return TweenPath([ref] { return detail::LiveTransform(ref).localPosition(); },
                     [ref](const Vector3& v) { detail::LiveTransform(ref).SetLocalPosition(v); }, std::move(waypoints),
                     duration, type, resolution)
        .SetTarget(transform);
}

inline Tween TweenScale(Transform* transform, const Vector3& end, float duration) {
    // The end value is the scale to arrive at, not a factor applied to the current one.
    Ref<Transform> ref(transform);
    return Tweens::To([ref] { return detail::LiveTransform(ref).localScale(); },
                      [ref](const Vector3& v) { detail::LiveTransform(ref).SetLocalScale(v); }, end, duration)
        .SetTarget(transform);
}

inline Tween TweenScale(Transform* transform, float end, float duration) {
    // All three axes arrive at the same number, so a scale of (1, 2, 3) with an end of 2 finishes
    // at (2, 2, 2) and loses its proportions.
    return TweenScale(transform, Vector3(end, end, end), duration);
}

// World Euler angles, each axis by its shortest way round.
inline Tween TweenRotate(Transform* transform, const Vector3& endAngles, float duration) {
    // Goes through TweenEulerAngles rather than Tweens::To, which would blend the raw numbers:
    // from 350 to 10 degrees the turn is 20 forward, not 340 back.
    Ref<Transform> ref(transform);
    return TweenEulerAngles([ref] { return detail::LiveTransform(ref).eulerAngles(); },
                            [ref](const Vector3& v) { detail::LiveTransform(ref).SetEulerAngles(v); }, endAngles,
                            duration)
        .SetTarget(transform);
}

inline Tween TweenLocalRotate(Transform* transform, const Vector3& endAngles, float duration) {
    // As TweenRotate, with the angles measured against the parent; each axis again takes its
    // shortest way.
    Ref<Transform> ref(transform);
    return TweenEulerAngles([ref] { return detail::LiveTransform(ref).localEulerAngles(); },
                            [ref](const Vector3& v) { detail::LiveTransform(ref).SetLocalEulerAngles(v); }, endAngles,
                            duration)
        .SetTarget(transform);
}

}  // namespace engine
