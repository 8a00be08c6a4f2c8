/*
 * Times one Tweens::Update step over a fixed number of running tweens: plain floats, eased vectors
 * with a callback, and pairs inside sequences. Each benchmark clears the global tweens, sets the
 * capacity, creates endlessly looping tweens and hands over to RunFrames. The clear at the end of
 * RunFrames matters, because the tweens hold references to local variables of the benchmark that
 * is about to return.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 1000;
// A fixed step, so the tweens advance by the same amount per iteration whatever the speed of the
// machine.
constexpr float kFrame = 1.0f / 60.0f;

// One frame over 1,000 running tweens; "per_tween" is the time of one tween in one frame.
void RunFrames(benchmark::State& state) {
    for (auto _ : state) Tweens::Update(kFrame, kFrame);
    // This flag multiplies kTweens by the iteration count before dividing by the time. Inverted,
    // an update of 50 microseconds reads as 50 ns per tween.
    state.counters["per_tween"] =
        benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Tweens::Clear();
}

void BM_FloatTweens(benchmark::State& state) {
    Tweens::Clear();
    Tweens::SetCapacity(kTweens, 10);
    // The getters and setters below refer to the elements, so the vector must not be resized while
    // the tweens live.
    std::vector<float> values(kTweens);
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 100.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
    RunFrames(state);
}
BENCHMARK(BM_FloatTweens);

void BM_Vector3TweensWithOnUpdate(benchmark::State& state) {
    Tweens::Clear();
    Tweens::SetCapacity(kTweens, 10);
    std::vector<Vector3> values(kTweens);
    int updates = 0;
    for (Vector3& v : values)
        Tweens::To([&v] { return v; }, [&v](const Vector3& x) { v = x; }, Vector3(1, 2, 3), 2.0f)
            .SetEase(Ease::OutElastic)
            .SetLoops(-1, LoopType::Restart)
            .OnUpdate([&updates] { ++updates; });
    RunFrames(state);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_Vector3TweensWithOnUpdate);

// 500 sequences of two tweens each: 1,000 tweens driven through sequence timelines.
void BM_TweensInSequences(benchmark::State& state) {
    Tweens::Clear();
    Tweens::SetCapacity(kTweens, kTweens / 2);
    std::vector<float> values(kTweens);
    int callbacks = 0;
    // Takes the values in pairs, 0 and 1 up to 998 and 999. kTweens must stay even, or the last b
    // would lie past the end.
    for (int i = 0; i < kTweens; i += 2) {
        float& a = values[static_cast<size_t>(i)];
        float& b = values[static_cast<size_t>(i) + 1];
        Tweens::Sequence()
            .Append(Tweens::To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 0.5f))
            .Join(Tweens::To([&b] { return b; }, [&b](float x) { b = x; }, 1.0f, 0.75f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state);
    benchmark::DoNotOptimize(callbacks);
}
BENCHMARK(BM_TweensInSequences);

}  // namespace
