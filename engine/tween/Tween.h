#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenKey.h"

namespace engine {

namespace detail {
class TweenCore;
class TweenManager;
}  // namespace detail

// Thrown by a getter or setter whose object is gone: the tween is killed without an error.
struct TweenTargetMissing : std::exception {
    const char* what() const noexcept override { return "tween target missing"; }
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
