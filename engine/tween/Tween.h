#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;

namespace detail {
class TweenCore;
class TweenManager;
}  // namespace detail

// Thrown by a getter or setter whose object is gone: the tween is killed without an error.
struct TweenTargetMissing : std::exception {
    const char* what() const noexcept override { return "tween target missing"; }
};

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backward
    Incremental,  // each loop continues from where the previous one ended
};

// A tween's id: none, an integer (or enum) or a string.
class TweenId {
public:
    TweenId() = default;
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TweenId(I value) : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
    template <class E>
        requires std::is_enum_v<E>
    TweenId(E value) : TweenId(static_cast<int64_t>(value)) {}
    TweenId(const char* text) : kind_(Kind::String), text_(text ? text : "") {}
    TweenId(std::string_view text) : kind_(Kind::String), text_(text) {}
    TweenId(const std::string& text) : kind_(Kind::String), text_(text) {}

    bool IsNone() const { return kind_ == Kind::None; }
    bool operator==(const TweenId& other) const;
    std::string ToString() const;

private:
    enum class Kind : uint8_t { None, Int, String };
    Kind kind_ = Kind::None;
    int64_t int_ = 0;
    std::string text_;
};

// What the static controls select tweens by: an id, or a target object's address.
class TweenKey {
public:
    TweenKey(const void* target) : target_(target) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    TweenKey(I value) : id_(value) {}
    template <class E>
        requires std::is_enum_v<E>
    TweenKey(E value) : id_(value) {}
    TweenKey(const char* text) : id_(text) {}
    TweenKey(std::string_view text) : id_(text) {}
    TweenKey(const std::string& text) : id_(text) {}
    TweenKey(const TweenId& id) : id_(id) {}

    bool IsTarget() const { return target_ != nullptr; }
    const void* target() const { return target_; }
    const TweenId& id() const { return id_; }

private:
    const void* target_ = nullptr;
    TweenId id_;
};

// Operations shared by tween and sequence handles. A handle is weak: once its tween has been
// killed (or has completed and auto-killed) it tests false and every operation does nothing.
template <class Self>
class TweenControl {
public:
    using Callback = std::function<void()>;

    explicit operator bool() const { return IsActive(); }
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds played after the delay; with loops, all loops so far.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinity for infinite loops).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    Self& SetEase(Ease ease, float amplitude, float period);
    // The curve is read over its own time span, from its first to its last key.
    Self& SetEase(const AnimationCurve& curve);
    Self& SetEase(std::function<float(float)> ease);
    Self& SetDelay(float seconds);
    // loops -1: without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on the unscaled frame time, also while the time scale is 0.
    Self& SetUpdate(bool unscaled);
    Self& SetId(TweenId id);
    Self& SetTarget(const void* target);
    // On by default: a completed tween is killed. Off: it stays, paused at its end.
    Self& SetAutoKill(bool autoKill = true);
    // The end value is an offset from the start value read when the tween starts.
    Self& SetRelative(bool relative = true);
    // Floats and vectors are rounded to whole numbers.
    Self& SetSnapping(bool snapping = true);
    // The given end value becomes the start (applied at once); the current value the end.
    Self& From(bool relative = false);

    Self& OnStart(Callback callback);
    Self& OnUpdate(Callback callback);
    Self& OnStepComplete(Callback callback);
    Self& OnComplete(Callback callback);
    Self& OnKill(Callback callback);
    Self& OnRewind(Callback callback);

    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Jumps to the end (not for infinite loops) and fires OnComplete; for sequences,
    // `withCallbacks` also fires the inserted callbacks passed over.
    void Complete(bool withCallbacks = false);
    // Stops the tween where it stands, or completes it first.
    void Kill(bool complete = false);
    // Jumps to `seconds` after the delay (loops included).
    void Goto(float seconds, bool andPlay = false);

    bool operator==(const TweenControl& other) const {
        return core_ == other.core_ && generation_ == other.generation_;
    }

protected:
    TweenControl() = default;
    TweenControl(detail::TweenCore* core, uint32_t generation) : core_(core), generation_(generation) {}
    detail::TweenCore* Live() const;
    Self& self() { return static_cast<Self&>(*this); }

    detail::TweenCore* core_ = nullptr;
    uint32_t generation_ = 0;

    friend class detail::TweenManager;
    friend class Tween;
    friend class Sequence;
};

class Sequence;

class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    Tween(const Sequence& sequence);

private:
    Tween(detail::TweenCore* core, uint32_t generation) : TweenControl(core, generation) {}
    friend class detail::TweenManager;
    friend class Sequence;
};

// A timeline of tweens and callbacks. Tweens added to it are controlled through it only (their
// delay becomes an offset, infinite loops run once), and nothing can be added once it has started
// playing. Its own ease is Linear unless set; Incremental loops replay like Restart.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    // At the start time of the tween appended, joined or inserted last.
    Sequence& Join(Tween tween);
    Sequence& Prepend(Tween tween);
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float seconds, Callback callback);

private:
    Sequence(detail::TweenCore* core, uint32_t generation) : TweenControl(core, generation) {}
    friend class detail::TweenManager;
    friend class Tween;
};

}  // namespace engine
