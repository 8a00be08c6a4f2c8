#pragma once

// Internal to the tween engine: the pooled tween of one value type.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

template <class T>
class Tweener final : public TweenCore {
public:
    Tweener() : TweenCore(false) {}

    bool Startup() override;
    void ApplyTimeline(double to, GotoMode mode, bool withCallbacks) override;
    void ApplyFrom(bool relative) override;
    void ResetForPool() override;

    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{};
    T end{};
    bool hasStart = false;  // start given or fixed by From: the getter is not read at start-up

private:
    bool Set(const T& value);
    // Both leave their result in `shown` (FinalValue may return start or end instead).
    void Interpolate(float eased, int loop);
    const T& FinalValue();

    T shown{};  // reused for the value handed to the setter
};

// Made once, in Tweener.cpp, for every value type a tween can drive.
extern template class Tweener<float>;
extern template class Tweener<double>;
extern template class Tweener<int32_t>;
extern template class Tweener<int64_t>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Vector4>;
extern template class Tweener<Color>;
extern template class Tweener<std::string>;

}  // namespace engine::detail
