#pragma once

// Internal to the tween engine: the pooled object behind a delayed call.

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class TimerCore final : public TweenCore {
public:
    TimerCore() : TweenCore(false) {}
    bool Startup() override { return true; }
    void ApplyTimeline(double, GotoMode, bool) override {}
    void ResetForPool() override { ResetCommon(); }
};

}  // namespace engine::detail
