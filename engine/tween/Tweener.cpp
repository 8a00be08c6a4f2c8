/*
 * Implements the tween of a single value for each supported type: reading the start through the
 * getter, blending towards the end and writing through the setter. Startup or ApplyFrom fixes
 * `start` and `end`; after that ApplyTimeline turns a time into loop and progress, Interpolate
 * fills `shown`, and Set hands it to the setter. User functions run inside error boundaries, and
 * one that throws costs the tween its life rather than stopping the update.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/runtime/Color.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Utf16.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

namespace {

template <class T>
constexpr bool kIsInteger = std::is_integral_v<T>;

template <class T>
T AddValues(const T& a, const T& b) {
    if constexpr (kIsInteger<T>) {
        // Added in a wider type and clamped, so int32 2147483647 + 1 stays at 2147483647 instead
        // of overflowing.
        long double sum = static_cast<long double>(a) + static_cast<long double>(b);
        sum = std::clamp(sum, static_cast<long double>(std::numeric_limits<T>::min()),
                         static_cast<long double>(std::numeric_limits<T>::max()));
        return static_cast<T>(sum);
    } else {
        return a + b;
    }
}

// Integers step by whole units: start plus the rounded offset (ties to even), clamped to the type.
template <class T>
T IntegerAt(T start, T end, double progress) {
    double delta = static_cast<double>(end) - static_cast<double>(start);
    // From 10 to 20 at progress 0.25 the offset is 2.5, which rounds to 2 and gives 12. Progress
    // may lie outside 0..1 with overshooting eases or later incremental loops, hence the clamp
    // below.
    long double value = static_cast<long double>(start) + static_cast<long double>(std::nearbyint(delta * progress));
    value = std::clamp(value, static_cast<long double>(std::numeric_limits<T>::min()),
                       static_cast<long double>(std::numeric_limits<T>::max()));
    return static_cast<T>(value);
}

// Used for snapping; std::round takes halves away from zero, so 2.5 becomes 3, unlike the integer
// stepping above.
float Round(float v) { return std::round(v); }
double Round(double v) { return std::round(v); }
Vector2 Round(const Vector2& v) { return {std::round(v.x), std::round(v.y)}; }
Vector3 Round(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
Vector4 Round(const Vector4& v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
Color Round(const Color& c) { return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)}; }

// The text shown at `eased`: the end text's first characters replace the start text's.
void TextAt(const std::string& start, const std::string& end, float eased, std::string& out) {
    const long startLength = static_cast<long>(utf16::Length(start));
    const long endLength = static_cast<long>(utf16::Length(end));
    // Clamped because an overshooting ease can go below 0 or above 1.
    long shownOfEnd =
        std::clamp(static_cast<long>(std::nearbyint(static_cast<double>(endLength) * eased)), 0L, endLength);
    long keptOfStart;
    if (endLength == 0)
        keptOfStart = startLength - static_cast<long>(static_cast<float>(startLength) * std::clamp(eased, 0.0f, 1.0f));
    else if (startLength > endLength)
        keptOfStart = startLength - static_cast<long>(static_cast<float>(startLength) *
                                                      (static_cast<float>(shownOfEnd) / static_cast<float>(endLength)));
    else
        keptOfStart = startLength - shownOfEnd;
    out.clear();
    out.append(end, 0, utf16::ByteOffset(end, static_cast<size_t>(shownOfEnd)));
    if (shownOfEnd < endLength && shownOfEnd < startLength && keptOfStart > 0) {
        // The counts are utf16 lengths, so they are turned into byte offsets before the string is
        // cut.
        size_t from = utf16::ByteOffset(start, static_cast<size_t>(shownOfEnd));
        size_t to = utf16::ByteOffset(start, static_cast<size_t>(std::min(startLength, shownOfEnd + keptOfStart)));
        out.append(start, from, to - from);
    }
}

}  // namespace

// Writes a value and kills the tween if the setter throws. A missing target passes through the
// boundary to the catch below and is logged at debug level only; other failures are logged as
// errors. ApplyTimeline ignores the result, since GotoTotal checks `active` afterwards.
template <class T>
bool Tweener<T>::Set(const T& value) {
    try {
        const std::optional<std::string> failure = ContainAllBut<TweenTargetMissing>([&] {
            // Text cannot be rounded and integers are already whole, so snapping applies to the
            // other types.
            if constexpr (std::is_same_v<T, std::string> || kIsInteger<T>) {
                setter(value);
            } else {
                setter(snapping ? Round(value) : value);
            }
        });
        if (!failure) return true;
        Log::Error(kLogSource, "setter of " + Describe() + " threw: " + *failure + "; the tween is killed");
    } catch (const TweenTargetMissing&) {
        Log::Debug(kLogSource, "the target of " + Describe() + " is gone; the tween is killed");
    }
    Manager().Kill(this);
    return false;
}

template <class T>
bool Tweener<T>::Startup() {
    // ApplyFrom has already set the start in that case, and reading the getter again would
    // overwrite it.
    if (!hasStart) {
        try {
            if (const std::optional<std::string> failure =
                    ContainAllBut<TweenTargetMissing>([&] { start = getter(); })) {
                Log::Error(kLogSource, "getter of " + Describe() + " threw: " + *failure + "; the tween is killed");
                return false;
            }
        } catch (const TweenTargetMissing&) {
            Log::Debug(kLogSource, "the target of " + Describe() + " is gone; the tween is killed");
            return false;
        }
    }
    // A relative end becomes absolute once the start is known: start 3 and end 2 give 5. Clearing
    // the flag keeps it from being added again.
    if (relative) end = AddValues(start, end);
    relative = false;
    return true;
}

template <class T>
void Tweener<T>::ApplyFrom(bool fromRelative) {
    // After startup `start` and `end` are in use, so swapping them would make the value jump.
    if (startupDone) {
        Log::Warning(kLogSource, "From on a " + Describe() + " that has already started is ignored");
        return;
    }
    T current = start;
    if (getter) {
        try {
            if (const std::optional<std::string> failure =
                    ContainAllBut<TweenTargetMissing>([&] { current = getter(); })) {
                Log::Error(kLogSource, "getter of " + Describe() + " threw: " + *failure + "; the tween is killed");
                Manager().Kill(this);
                return;
            }
        } catch (const TweenTargetMissing&) {
            Manager().Kill(this);
            return;
        }
    }
    // The given value becomes the start and the current one the end: with current 5 and end 2 the
    // tween runs from 2 to 5, or from 7 to 5 when relative.
    start = fromRelative ? AddValues(current, end) : end;
    end = current;
    hasStart = true;
    relative = false;
    // Written at once, so the target shows the start value before the first update.
    Set(start);
}

template <class T>
void Tweener<T>::Interpolate(float eased, int loop) {
    if constexpr (std::is_same_v<T, std::string>) {
        (void)loop;
        TextAt(start, end, eased, shown);
    } else if constexpr (kIsInteger<T>) {
        // Loop and progress are added before rounding, so it happens once: from 0 to 10 in loop 2
        // at 0.5 gives 25.
        shown = IntegerAt(start, end, static_cast<double>(loop) + static_cast<double>(eased));
    } else if constexpr (std::is_same_v<T, double>) {
        // double has its own branch so that the loop count and ease are not applied in float
        // arithmetic.
        double change = end - start;
        double base = loop ? start + change * loop : start;
        shown = base + change * static_cast<double>(eased);
    } else {
        T change = end - start;
        T base = loop ? start + change * static_cast<float>(loop) : start;
        shown = base + change * eased;
    }
}

template <class T>
const T& Tweener<T>::FinalValue() {
    // A yoyo ends where its last loop leads: at `end` after 3 loops, back at `start` after 2.
    if (loopType == LoopType::Yoyo) return loops % 2 == 1 ? end : start;
    if (loopType == LoopType::Incremental && loops > 1 && !std::is_same_v<T, std::string>) {
        // The last loop is evaluated at full progress: from 0 to 10 with 3 loops gives 20 + 10 =
        // 30. The ease is bypassed, so the tween lands on its final value even if the ease does
        // not end at 1.
        Interpolate(1.0f, loops - 1);
        return shown;
    }
    return end;
}

template <class T>
void Tweener<T>::ApplyTimeline(double to, GotoMode mode, bool) {
    if (mode == GotoMode::Rewind) {
        Set(start);
        return;
    }
    if (isComplete) {
        Set(FinalValue());
        return;
    }
    int loop = completedLoops;
    float progress;
    if (duration > 0) {
        // GotoTotal may count a loop a hair early, which makes this difference slightly negative;
        // the clamp turns it into 0.
        double local = std::clamp(to - static_cast<double>(loop) * duration, 0.0, duration);
        progress = static_cast<float>(local / duration);
    } else {
        // Only an endless tween without duration gets here, as a finite one is complete and
        // returned above. It shows the end once a loop has been counted.
        progress = loop > 0 ? 1.0f : 0.0f;
    }
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into an odd loop is
    // eased as 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Interpolate(EasedProgress(progress), loopType == LoopType::Incremental ? loop : 0);
    Set(shown);
}

template <class T>
void Tweener<T>::ResetForPool() {
    ResetCommon();
    // Dropping the functions releases whatever they captured, so a pooled object does not keep it
    // alive.
    getter = nullptr;
    setter = nullptr;
    hasStart = false;
    if constexpr (std::is_same_v<T, std::string>) {
        start.clear();
        end.clear();
        shown.clear();
    } else {
        start = end = shown = T{};
    }
}

// The member templates are defined in this file, so each value type has to be instantiated here; a
// new one also needs its pool index.
template class Tweener<float>;
template class Tweener<double>;
template class Tweener<int32_t>;
template class Tweener<int64_t>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Vector4>;
template class Tweener<Color>;
template class Tweener<std::string>;

}  // namespace engine::detail
