#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, int32_t> ||
                     std::same_as<T, int64_t> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, std::string>;

namespace detail {
template <TweenValue T>
Tween MakeTween(std::function<T()> getter, std::function<void(const T&)> setter, const T* from, const T& to,
                float duration);
}

// The tween engine. Main thread only; ticked once a frame by Update, which the frame loop calls
// after Update, routines and delayed calls (registered when the first tween is made). A tween
// starts playing by itself on the next Update after its creation, with the default ease (OutQuad
// unless changed).
class Tweens {
public:
    using Callback = std::function<void()>;

    // Tweens the value behind getter/setter from what the getter returns when the tween starts
    // (after its delay) to endValue. The value type is the getter's return type.
    template <class Getter, class Setter, class End>
    static Tween To(Getter&& getter, Setter&& setter, const End& endValue, float duration) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
        static_assert(TweenValue<T>, "no tween for this value type");
        return detail::MakeTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                    std::function<void(const T&)>(std::forward<Setter>(setter)), nullptr, T(endValue),
                                    duration);
    }

    // From fromValue (set at once) to the current value.
    template <class Getter, class Setter, class Start>
    static Tween From(Getter&& getter, Setter&& setter, const Start& fromValue, float duration) {
        return To(std::forward<Getter>(getter), std::forward<Setter>(setter), fromValue, duration).From();
    }

    // A tween between two given values that only reports them: onUpdate gets each value.
    template <TweenValue T, class Setter>
    static Tween Value(const T& from, const std::type_identity_t<T>& to, float duration, Setter&& onUpdate) {
        return detail::MakeTween<T>(nullptr, std::function<void(const T&)>(std::forward<Setter>(onUpdate)), &from, to,
                                    duration);
    }

    static engine::Sequence Sequence();
    // Calls `callback` once after `seconds`; by default on the unscaled clock.
    static Tween DelayedCall(float seconds, Callback callback, bool ignoreTimeScale = true);

    // One frame. deltaTime is the scaled frame time, unscaledDeltaTime the real one.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Controls over every top-level tween with that id or target; they return how many were hit.
    static int Kill(const TweenKey& idOrTarget, bool complete = false);
    static int Complete(const TweenKey& idOrTarget, bool withCallbacks = false);
    static int Pause(const TweenKey& idOrTarget);
    static int Play(const TweenKey& idOrTarget);
    static int Restart(const TweenKey& idOrTarget);
    static int Rewind(const TweenKey& idOrTarget);
    static int KillAll(bool complete = false);
    static int CompleteAll(bool withCallbacks = false);
    static int PauseAll();
    static int PlayAll();
    static bool IsTweening(const TweenKey& idOrTarget, bool alsoCheckIfPlaying = false);
    static int TotalPlayingTweens();
    static int TotalActiveTweens();

    // How many tweens and sequences may live at once; exceeding either grows it with a warning.
    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // Kills everything without callbacks and restores the defaults.
    static void Clear();
};

}  // namespace engine
