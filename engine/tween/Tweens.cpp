#include "engine/tween/Tweens.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Utf16.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace detail {

namespace {

constexpr std::string_view kLogSource = "Tween";
// Frame times add up in floating point; a position this close to an end counts as the end.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kDefaultTweenCapacity = 200;
constexpr int kDefaultSequenceCapacity = 50;

template <class C>
constexpr int kPoolIndex = -1;
template <> constexpr int kPoolIndex<Tweener<float>> = 0;
template <> constexpr int kPoolIndex<Tweener<double>> = 1;
template <> constexpr int kPoolIndex<Tweener<int32_t>> = 2;
template <> constexpr int kPoolIndex<Tweener<int64_t>> = 3;
template <> constexpr int kPoolIndex<Tweener<Vector2>> = 4;
template <> constexpr int kPoolIndex<Tweener<Vector3>> = 5;
template <> constexpr int kPoolIndex<Tweener<Vector4>> = 6;
template <> constexpr int kPoolIndex<Tweener<Color>> = 7;
template <> constexpr int kPoolIndex<Tweener<std::string>> = 8;
template <> constexpr int kPoolIndex<TimerCore> = 9;
template <> constexpr int kPoolIndex<SequenceCore> = 10;
constexpr int kPoolCount = 11;

}  // namespace

class TweenManager {
public:
    static TweenManager& Get() {
        // Never destroyed: handles held by static objects stay safe to test at exit.
        static TweenManager* manager = new TweenManager();
        return *manager;
    }

    // Keeps recycling and list compaction away from code that is running callbacks.
    class BusyScope {
    public:
        BusyScope() { ++Get().busy; }
        ~BusyScope() {
            if (--Get().busy == 0) Get().Sweep();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

    template <class C>
    C* Spawn() {
        auto& pool = free_[kPoolIndex<C>];
        C* core;
        if (!pool.empty()) {
            core = static_cast<C*>(pool.back());
            pool.pop_back();
        } else {
            owned_.push_back(std::make_unique<C>());
            core = static_cast<C*>(owned_.back().get());
            core->poolIndex = kPoolIndex<C>;
        }
        if (core->isSequence)
            CountUp(liveSequences_, sequenceCapacity_, "sequences");
        else
            CountUp(liveTweens_, tweenCapacity_, "tweens");
        core->active = true;
        core->ease = core->isSequence ? Ease::Linear : defaultEase;
        active.push_back(core);
        return core;
    }

    template <class H>
    static H HandleOf(TweenCore* core) {
        return core ? H(core, core->generation) : H();
    }

    void Kill(TweenCore* core, bool fireOnKill = true) {
        if (!core->active) return;
        core->active = false;
        if (++core->generation == 0) core->generation = 1;
        --(core->isSequence ? liveSequences_ : liveTweens_);
        dead_.push_back(core);
        if (core->parent) Detach(core);
        if (fireOnKill) core->Fire(core->onKill, "OnKill");
        if (core->isSequence) {
            for (auto& item : static_cast<SequenceCore*>(core)->items)
                if (item.tween) Kill(item.tween, fireOnKill);
        }
    }

    // A nested tween dies alone only when its getter or setter fails; its sequence lets go of it.
    static void Detach(TweenCore* core) {
        if (core->parent->active) {
            for (auto& item : core->parent->items)
                if (item.tween == core) item = SequenceCore::Item{nullptr, nullptr, item.start, item.end};
        }
    }

    void KillAndFinish(TweenCore* core, bool complete);
    void Complete(TweenCore* core, bool withCallbacks);
    void Rewind(TweenCore* core, bool includeDelay, bool fireOnRewind);
    void Play(TweenCore* core) {
        if (core->isPlaying) return;
        if ((!core->isBackwards && !core->isComplete) || (core->isBackwards && core->total > 0))
            core->isPlaying = true;
    }

    void Update(float deltaTime, float unscaledDeltaTime);

    // Every top-level tween selected by the key; `action` may kill it.
    template <class F>
    int ForEach(const TweenKey* key, F&& action) {
        BusyScope busy;
        int count = 0;
        size_t n = active.size();
        for (size_t i = 0; i < n; ++i) {
            TweenCore* core = active[i];
            if (!core->active || core->parent) continue;
            if (key && !Matches(*core, *key)) continue;
            ++count;
            action(core);
        }
        return count;
    }

    static bool Matches(const TweenCore& core, const TweenKey& key) {
        if (key.IsTarget()) return core.target == key.target();
        return !key.id().IsNone() && core.id == key.id();
    }

    void SetCapacity(int tweens, int sequences) {
        tweenCapacity_ = std::max(tweens, 1);
        sequenceCapacity_ = std::max(sequences, 1);
        Reserve();
    }
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

    void Clear() {
        {
            BusyScope busy;
            for (TweenCore* core : active)
                if (!core->parent) Kill(core, false);
        }
        defaultEase = Ease::OutQuad;
        SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
    }

    std::vector<TweenCore*> active;  // top-level tweens in creation order (plus some to drop)
    int busy = 0;
    bool updating = false;
    Ease defaultEase = Ease::OutQuad;

private:
    TweenManager() { Reserve(); }

    void Reserve() {
        size_t room = static_cast<size_t>(tweenCapacity_) + static_cast<size_t>(sequenceCapacity_);
        active.reserve(room);
        dead_.reserve(room);
    }


    void CountUp(int& live, int& capacity, const char* what) {
        if (++live <= capacity) return;
        int grown = capacity > INT_MAX / 2 ? INT_MAX : capacity * 2;
        Log::Warning(kLogSource, std::string("Max ") + what + " reached: capacity increased from " +
                                     std::to_string(capacity) + " to " + std::to_string(grown) +
                                     "; set it at start-up with Tweens::SetCapacity");
        capacity = grown;
        Reserve();
    }

    // Drops killed and nested entries and returns killed objects to their pools.
    void Sweep() {
        if (busy > 0) return;
        std::erase_if(active, [](TweenCore* core) { return !core->active || core->parent; });
        for (TweenCore* core : dead_) {
            core->ResetForPool();
            free_[core->poolIndex].push_back(core);
        }
        dead_.clear();
    }

    std::vector<std::unique_ptr<TweenCore>> owned_;
    std::vector<TweenCore*> free_[kPoolCount];
    std::vector<TweenCore*> dead_;
    int tweenCapacity_ = kDefaultTweenCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    int liveTweens_ = 0;
    int liveSequences_ = 0;
};

namespace {
TweenManager& Manager() { return TweenManager::Get(); }
}  // namespace

// ---- TweenCore ----

float TweenCore::EasedProgress(float t) const {
    if (customEase) {
        float eased = t;
        ContainLogged(kLogSource, "ease function of " + Describe() + " threw: ", [&] { eased = customEase(t); });
        return eased;
    }
    if (useCurve) {
        const auto& keys = curve.keys();
        float length = keys.empty() ? 0 : keys.back().time;
        return curve.Evaluate(t * length);
    }
    return EvaluateEase(ease, t, overshoot, period);
}

std::string TweenCore::Describe() const {
    std::string text = isSequence ? "sequence" : "tween";
    if (!id.IsNone()) text += " with id \"" + id.ToString() + "\"";
    if (target) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " on target %p", target);
        text += buffer;
    }
    return text;
}

void TweenCore::Fire(Callback& callback, const char* what) {
    if (!callback) return;
    // Moved out so that the callback may replace itself; moving a std::function never allocates.
    Callback running = std::move(callback);
    callback = nullptr;
    ++Manager().busy;
    ContainLogged(kLogSource, std::string(what) + " callback of " + Describe() + " threw: ", running);
    --Manager().busy;
    if (!callback) callback = std::move(running);
}

bool TweenCore::GotoTotal(double to, GotoMode mode, bool withCallbacks) {
    const bool finite = loops >= 0;
    const double full = FullDuration();
    if (!(to > 0)) to = 0;
    if (finite && to >= full - kTimeEpsilon) to = full;
    if (!startupDone) {
        if (!Startup()) {
            Manager().Kill(this);
            return false;
        }
        startupDone = true;
    }
    if (!playedOnce && mode == GotoMode::Update) {
        playedOnce = true;
        Fire(onStart, "OnStart");
        if (!active) return false;
    }

    const bool wasComplete = isComplete;
    const int previousLoops = completedLoops;
    total = to;
    if (mode == GotoMode::Rewind) {
        total = 0;
        completedLoops = 0;
        isComplete = false;
    } else {
        if (duration <= 0) {
            if (finite)
                completedLoops = loops;
            else if (mode == GotoMode::Update && completedLoops < INT_MAX)
                completedLoops = previousLoops + 1;
        } else {
            double loopsDone = std::floor((to + kTimeEpsilon) / duration);
            double cap = finite ? static_cast<double>(loops) : static_cast<double>(INT_MAX);
            completedLoops = static_cast<int>(std::min(loopsDone, cap));
        }
        isComplete = finite && to >= full;
    }

    ApplyTimeline(to, mode, withCallbacks);
    if (!active) return false;
    if (mode == GotoMode::Update || mode == GotoMode::Goto) {
        Fire(onUpdate, "OnUpdate");
        if (!active) return false;
        if (mode == GotoMode::Update) {
            for (int i = previousLoops; i < completedLoops && active; ++i) Fire(onStepComplete, "OnStepComplete");
            if (!active) return false;
        }
        if (isComplete && !wasComplete) {
            Fire(delayedCall, "DelayedCall");
            if (active) Fire(onComplete, "OnComplete");
        }
    }
    return active && isComplete && autoKill && parent == nullptr;
}

void TweenCore::ResetCommon() {
    parent = nullptr;
    duration = 0;
    loops = 1;
    loopType = LoopType::Restart;
    delay = 0;
    unscaled = false;
    autoKill = true;
    relative = false;
    snapping = false;
    ease = Ease::OutQuad;
    overshoot = kDefaultOvershoot;
    period = 0;
    useCurve = false;
    customEase = nullptr;
    id = TweenId();
    target = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = onKill = onRewind = delayedCall = nullptr;
    isPlaying = true;
    isBackwards = false;
    delayComplete = true;
    elapsedDelay = 0;
    total = 0;
    completedLoops = 0;
    isComplete = false;
    startupDone = false;
    playedOnce = false;
}

// ---- Tweener<T> ----

namespace {

template <class T>
constexpr bool kIsInteger = std::is_integral_v<T>;

template <class T>
T AddValues(const T& a, const T& b) {
    if constexpr (kIsInteger<T>) {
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
    long double value = static_cast<long double>(start) + static_cast<long double>(std::nearbyint(delta * progress));
    value = std::clamp(value, static_cast<long double>(std::numeric_limits<T>::min()),
                       static_cast<long double>(std::numeric_limits<T>::max()));
    return static_cast<T>(value);
}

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
    long shownOfEnd = std::clamp(static_cast<long>(std::nearbyint(static_cast<double>(endLength) * eased)), 0L, endLength);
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
        size_t from = utf16::ByteOffset(start, static_cast<size_t>(shownOfEnd));
        size_t to = utf16::ByteOffset(start, static_cast<size_t>(std::min(startLength, shownOfEnd + keptOfStart)));
        out.append(start, from, to - from);
    }
}

}  // namespace

template <class T>
bool Tweener<T>::Set(const T& value) {
    try {
        if constexpr (std::is_same_v<T, std::string> || kIsInteger<T>) {
            setter(value);
        } else {
            setter(snapping ? Round(value) : value);
        }
        return true;
    } catch (const TweenTargetMissing&) {
        Log::Debug(kLogSource, "the target of " + Describe() + " is gone; the tween is killed");
    } catch (...) {
        Log::Error(kLogSource, "setter of " + Describe() + " threw: " + CurrentExceptionText() + "; the tween is killed");
    }
    Manager().Kill(this);
    return false;
}

template <class T>
bool Tweener<T>::Startup() {
    if (!hasStart) {
        try {
            start = getter();
        } catch (const TweenTargetMissing&) {
            Log::Debug(kLogSource, "the target of " + Describe() + " is gone; the tween is killed");
            return false;
        } catch (...) {
            Log::Error(kLogSource, "getter of " + Describe() + " threw: " + CurrentExceptionText() + "; the tween is killed");
            return false;
        }
    }
    if (relative) end = AddValues(start, end);
    relative = false;
    return true;
}

template <class T>
void Tweener<T>::ApplyFrom(bool fromRelative) {
    if (startupDone) {
        Log::Warning(kLogSource, "From on a " + Describe() + " that has already started is ignored");
        return;
    }
    T current = start;
    if (getter) {
        try {
            current = getter();
        } catch (const TweenTargetMissing&) {
            Manager().Kill(this);
            return;
        } catch (...) {
            Log::Error(kLogSource, "getter of " + Describe() + " threw: " + CurrentExceptionText() + "; the tween is killed");
            Manager().Kill(this);
            return;
        }
    }
    start = fromRelative ? AddValues(current, end) : end;
    end = current;
    hasStart = true;
    relative = false;
    Set(start);
}

template <class T>
void Tweener<T>::Interpolate(float eased, int loop) {
    if constexpr (std::is_same_v<T, std::string>) {
        (void)loop;
        TextAt(start, end, eased, shown);
    } else if constexpr (kIsInteger<T>) {
        shown = IntegerAt(start, end, static_cast<double>(loop) + static_cast<double>(eased));
    } else if constexpr (std::is_same_v<T, double>) {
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
    if (loopType == LoopType::Yoyo) return loops % 2 == 1 ? end : start;
    if (loopType == LoopType::Incremental && loops > 1 && !std::is_same_v<T, std::string>) {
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
        double local = std::clamp(to - static_cast<double>(loop) * duration, 0.0, duration);
        progress = static_cast<float>(local / duration);
    } else {
        progress = loop > 0 ? 1.0f : 0.0f;
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Interpolate(EasedProgress(progress), loopType == LoopType::Incremental ? loop : 0);
    Set(shown);
}

template <class T>
void Tweener<T>::ResetForPool() {
    ResetCommon();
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

// ---- SequenceCore ----

bool SequenceCore::Startup() {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    return true;
}

void SequenceCore::Insert(double at, TweenCore* tween) {
    if (tween->loops < 0) {
        Log::Warning(kLogSource, "a " + tween->Describe() + " with infinite loops runs once inside a sequence");
        tween->loops = 1;
    }
    at += tween->delay;
    tween->delay = 0;
    tween->elapsedDelay = 0;
    tween->delayComplete = true;
    tween->autoKill = false;
    tween->isPlaying = true;
    tween->parent = this;
    double endAt = at + tween->FullDuration();
    items.push_back({tween, nullptr, at, endAt});
    lastInsert = at;
    duration = std::max(duration, endAt);
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    items.push_back({nullptr, std::move(callback), at, at});
    duration = std::max(duration, at);
}

void SequenceCore::Shift(double by) {
    for (auto& item : items) {
        item.start += by;
        item.end += by;
    }
    lastInsert += by;
    duration += by;
}

double SequenceCore::LegTime(int loop, double local) const {
    double t = IsBackwardLeg(loop) ? duration - local : local;
    if (duration <= 0 || (ease == Ease::Linear && !useCurve && !customEase)) return t;
    return duration * static_cast<double>(EasedProgress(static_cast<float>(t / duration)));
}

void SequenceCore::ApplyTimeline(double to, GotoMode mode, bool withCallbacks) {
    if (mode == GotoMode::Rewind) {
        RewindChildren();
        loop_ = 0;
        childTime_ = 0;
        passFresh_ = true;
        return;
    }
    const bool fire = mode == GotoMode::Update || (mode == GotoMode::Goto && withCallbacks);
    int targetLoop;
    double local;
    if (isComplete) {
        targetLoop = std::max(loops, 1) - 1;
        local = duration;
    } else {
        targetLoop = completedLoops;
        local = duration > 0 ? std::clamp(to - static_cast<double>(targetLoop) * duration, 0.0, duration) : 0.0;
    }
    while (loop_ < targetLoop && active) {
        MoveChildren(childTime_, LegTime(loop_, duration), mode, fire, withCallbacks);
        ++loop_;
        if (loopType != LoopType::Yoyo && active) {
            RewindChildren();
            childTime_ = 0;
            passFresh_ = true;
        }
    }
    while (loop_ > targetLoop && active) {
        MoveChildren(childTime_, LegTime(loop_, 0), mode, fire, withCallbacks);
        --loop_;
        if (loopType != LoopType::Yoyo && active) {
            ChildrenToEnd();
            childTime_ = duration;
        }
    }
    if (active) MoveChildren(childTime_, LegTime(targetLoop, local), mode, fire, withCallbacks);
}

void SequenceCore::MoveChildren(double from, double to, GotoMode mode, bool fire, bool withCallbacks) {
    if (to > from || (to == from && passFresh_)) {
        for (size_t i = 0; i < items.size() && active; ++i) {
            Item& item = items[i];
            if (!item.tween) {
                bool passed = (item.start > from || (passFresh_ && item.start >= from)) && item.start <= to;
                if (passed && fire) Fire(item.callback, "sequence callback");
                continue;
            }
            if (to < item.start) continue;
            TweenCore* child = item.tween;
            double childTime = std::min(to - item.start, child->FullDuration());
            if (child->startupDone && childTime == child->total) continue;
            child->GotoTotal(childTime, mode, withCallbacks);
        }
        passFresh_ = false;
    } else if (to < from) {
        for (size_t i = items.size(); i-- > 0 && active;) {
            Item& item = items[i];
            if (!item.tween) {
                if (fire && item.start >= to && item.start < from) Fire(item.callback, "sequence callback");
                continue;
            }
            TweenCore* child = item.tween;
            if (!child->startupDone) continue;
            double childTime = std::clamp(to - item.start, 0.0, child->FullDuration());
            if (childTime == child->total) continue;
            child->GotoTotal(childTime, mode, withCallbacks);
        }
    }
    childTime_ = to;
}

void SequenceCore::RewindChildren() {
    for (size_t i = items.size(); i-- > 0;) {
        TweenCore* child = items[i].tween;
        if (child && child->startupDone) child->GotoTotal(0, GotoMode::Rewind, false);
    }
}

void SequenceCore::ChildrenToEnd() {
    for (auto& item : items)
        if (item.tween) item.tween->GotoTotal(item.tween->FullDuration(), GotoMode::Silent, false);
}

void SequenceCore::ResetForPool() {
    ResetCommon();
    items.clear();
    lastInsert = 0;
    loop_ = 0;
    childTime_ = 0;
    passFresh_ = true;
}

// ---- TweenManager ----

void TweenManager::Complete(TweenCore* core, bool withCallbacks) {
    if (core->loops < 0 || core->isComplete) return;
    BusyScope busy;
    core->delayComplete = true;
    core->elapsedDelay = core->delay;
    bool kill = core->GotoTotal(core->FullDuration(), GotoMode::Goto, withCallbacks);
    if (!core->active) return;
    core->isPlaying = false;
    if (kill) Kill(core);
}

void TweenManager::KillAndFinish(TweenCore* core, bool complete) {
    BusyScope busy;
    if (complete) Complete(core, false);
    Kill(core);
}

void TweenManager::Rewind(TweenCore* core, bool includeDelay, bool fireOnRewind) {
    BusyScope busy;
    bool moved = core->playedOnce || core->total > 0 || core->isComplete;
    core->isPlaying = false;
    if (includeDelay) {
        core->elapsedDelay = 0;
        core->delayComplete = core->delay <= 0;
    }
    if (core->startupDone) core->GotoTotal(0, GotoMode::Rewind, false);
    if (!core->active) return;
    core->playedOnce = false;
    if (fireOnRewind && moved) core->Fire(core->onRewind, "OnRewind");
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating) {
        Log::Warning(kLogSource, "Tweens::Update called from inside a tween update is ignored");
        return;
    }
    BusyScope busy;
    updating = true;
    const double scaled = deltaTime > 0 ? deltaTime : 0.0;
    const double unscaled = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0.0;
    // Tweens created by callbacks land past `n` and start on the next update.
    const size_t n = active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* core = active[i];
        if (!core->active || core->parent || !core->isPlaying) continue;
        double step = core->unscaled ? unscaled : scaled;
        if (!core->delayComplete) {
            core->elapsedDelay += step;
            if (core->elapsedDelay < core->delay - kTimeEpsilon) continue;
            step = std::max(0.0, core->elapsedDelay - core->delay);
            core->elapsedDelay = core->delay;
            core->delayComplete = true;
        }
        double to = core->isBackwards ? core->total - step : core->total + step;
        bool kill = core->GotoTotal(to, GotoMode::Update, true);
        if (!core->active) continue;
        if (kill) {
            Kill(core);
        } else if (core->isComplete && !core->isBackwards) {
            core->isPlaying = false;
        } else if (core->isBackwards && core->total <= 0) {
            core->isPlaying = false;
            core->Fire(core->onRewind, "OnRewind");
        }
    }
    updating = false;
}

}  // namespace detail

using detail::GotoMode;
using detail::TweenCore;
using detail::TweenManager;

// ---- TweenId ----

bool TweenId::operator==(const TweenId& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::None: return true;
    case Kind::Int: return int_ == other.int_;
    case Kind::String: return text_ == other.text_;
    }
    return false;
}

std::string TweenId::ToString() const {
    switch (kind_) {
    case Kind::None: return "";
    case Kind::Int: return std::to_string(int_);
    case Kind::String: return text_;
    }
    return "";
}

// ---- Handles ----

namespace {
void WarnNested(TweenCore* core, const char* what) {
    Log::Warning(detail::kLogSource, std::string(what) + " on a " + core->Describe() +
                                         " inside a sequence is ignored; control the sequence");
}
}  // namespace

template <class Self>
TweenCore* TweenControl<Self>::Live() const {
    return core_ && core_->active && core_->generation == generation_ ? core_ : nullptr;
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    TweenCore* core = Live();
    return core && core->isPlaying && !core->isComplete;
}

template <class Self>
bool TweenControl<Self>::IsComplete() const {
    TweenCore* core = Live();
    return core && core->isComplete;
}

template <class Self>
bool TweenControl<Self>::IsBackwards() const {
    TweenCore* core = Live();
    return core && core->isBackwards;
}

template <class Self>
float TweenControl<Self>::Elapsed(bool includeLoops) const {
    TweenCore* core = Live();
    if (!core) return 0;
    if (includeLoops) return static_cast<float>(core->total);
    if (core->isComplete) return static_cast<float>(core->duration);
    return static_cast<float>(core->total - static_cast<double>(core->completedLoops) * core->duration);
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    TweenCore* core = Live();
    if (!core) return 0;
    return static_cast<float>(includeLoops ? core->FullDuration() : core->duration);
}

template <class Self>
float TweenControl<Self>::Delay() const {
    TweenCore* core = Live();
    return core ? static_cast<float>(core->delay) : 0;
}

template <class Self>
int TweenControl<Self>::Loops() const {
    TweenCore* core = Live();
    return core ? core->loops : 0;
}

template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    TweenCore* core = Live();
    return core ? core->completedLoops : 0;
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    return SetEase(ease, kDefaultOvershoot, 0);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
    return SetEase(ease, overshootOrAmplitude, 0);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float amplitude, float period) {
    if (TweenCore* core = Live()) {
        core->ease = ease == Ease::Unset ? TweenManager::Get().defaultEase : ease;
        core->overshoot = amplitude;
        core->period = period;
        core->useCurve = false;
        core->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetEase(const AnimationCurve& curve) {
    if (TweenCore* core = Live()) {
        core->curve = curve;
        core->useCurve = true;
        core->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetEase(std::function<float(float)> ease) {
    if (TweenCore* core = Live()) {
        core->customEase = std::move(ease);
        core->useCurve = false;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    TweenCore* core = Live();
    if (!core) return self();
    if (core->parent) {
        WarnNested(core, "SetDelay");
    } else if (!core->playedOnce && !core->startupDone) {
        core->delay = seconds > 0 ? seconds : 0;
        core->elapsedDelay = 0;
        core->delayComplete = core->delay <= 0;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    TweenCore* core = Live();
    if (!core) return self();
    if (core->parent) {
        WarnNested(core, "SetLoops");
    } else {
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool unscaled) {
    if (TweenCore* core = Live()) core->unscaled = unscaled;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetId(TweenId id) {
    if (TweenCore* core = Live()) core->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const void* target) {
    if (TweenCore* core = Live()) core->target = target;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (TweenCore* core = Live()) core->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    TweenCore* core = Live();
    if (core && !core->startupDone) core->relative = relative;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetSnapping(bool snapping) {
    if (TweenCore* core = Live()) core->snapping = snapping;
    return self();
}

template <class Self>
Self& TweenControl<Self>::From(bool relative) {
    if (TweenCore* core = Live()) {
        TweenManager::BusyScope busy;
        core->ApplyFrom(relative);
    }
    return self();
}

#define ENGINE_TWEEN_CALLBACK_SETTER(Name, field)                   \
    template <class Self>                                           \
    Self& TweenControl<Self>::Name(Callback callback) {             \
        if (TweenCore* core = Live()) core->field = std::move(callback); \
        return self();                                              \
    }
ENGINE_TWEEN_CALLBACK_SETTER(OnStart, onStart)
ENGINE_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK_SETTER(OnKill, onKill)
ENGINE_TWEEN_CALLBACK_SETTER(OnRewind, onRewind)
#undef ENGINE_TWEEN_CALLBACK_SETTER

namespace {
// The tween behind a handle when it may be controlled by itself.
TweenCore* Controllable(TweenCore* core, const char* what) {
    if (core && core->parent) {
        WarnNested(core, what);
        return nullptr;
    }
    return core;
}
}  // namespace

template <class Self>
void TweenControl<Self>::Play() {
    if (TweenCore* core = Controllable(Live(), "Play")) TweenManager::Get().Play(core);
}

template <class Self>
void TweenControl<Self>::Pause() {
    if (TweenCore* core = Controllable(Live(), "Pause")) core->isPlaying = false;
}

template <class Self>
void TweenControl<Self>::TogglePause() {
    if (TweenCore* core = Controllable(Live(), "TogglePause")) {
        if (core->isPlaying)
            core->isPlaying = false;
        else
            TweenManager::Get().Play(core);
    }
}

template <class Self>
void TweenControl<Self>::PlayForward() {
    if (TweenCore* core = Controllable(Live(), "PlayForward")) {
        core->isBackwards = false;
        TweenManager::Get().Play(core);
    }
}

template <class Self>
void TweenControl<Self>::PlayBackwards() {
    if (TweenCore* core = Controllable(Live(), "PlayBackwards")) {
        core->isBackwards = true;
        TweenManager::Get().Play(core);
    }
}

template <class Self>
void TweenControl<Self>::Restart(bool includeDelay) {
    if (TweenCore* core = Controllable(Live(), "Restart")) {
        TweenManager::BusyScope busy;
        core->isBackwards = false;
        TweenManager::Get().Rewind(core, includeDelay, false);
        if (core->active) core->isPlaying = true;
    }
}

template <class Self>
void TweenControl<Self>::Rewind(bool includeDelay) {
    if (TweenCore* core = Controllable(Live(), "Rewind")) TweenManager::Get().Rewind(core, includeDelay, true);
}

template <class Self>
void TweenControl<Self>::Complete(bool withCallbacks) {
    if (TweenCore* core = Controllable(Live(), "Complete")) TweenManager::Get().Complete(core, withCallbacks);
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    if (TweenCore* core = Controllable(Live(), "Kill")) TweenManager::Get().KillAndFinish(core, complete);
}

template <class Self>
void TweenControl<Self>::Goto(float seconds, bool andPlay) {
    TweenCore* core = Controllable(Live(), "Goto");
    if (!core) return;
    TweenManager::BusyScope busy;
    core->delayComplete = true;
    core->elapsedDelay = core->delay;
    bool kill = core->GotoTotal(seconds, GotoMode::Goto, false);
    if (!core->active) return;
    core->isPlaying = andPlay;
    if (kill) TweenManager::Get().Kill(core);
}

template class TweenControl<Tween>;
template class TweenControl<Sequence>;

Tween::Tween(const Sequence& sequence) : TweenControl(sequence.core_, sequence.generation_) {}

// ---- Sequence ----

namespace {

// Why `tween` cannot go into `sequence`, or null when it can.
const char* RefusalReason(detail::SequenceCore* sequence, TweenCore* tween) {
    if (!sequence) return nullptr;
    if (sequence->startupDone) return "the sequence has already started";
    if (!tween) return "the tween is not active";
    if (tween->parent) return "the tween is already in a sequence";
    if (tween->startupDone || tween->playedOnce) return "the tween has already started";
    for (TweenCore* up = sequence; up; up = up->parent)
        if (up == tween) return "a sequence cannot contain itself";
    return nullptr;
}

detail::SequenceCore* Accepting(TweenCore* sequenceCore, TweenCore* tween) {
    auto* sequence = static_cast<detail::SequenceCore*>(sequenceCore);
    if (!sequence) return nullptr;
    if (const char* reason = RefusalReason(sequence, tween)) {
        Log::Warning(detail::kLogSource, std::string("cannot add to the sequence: ") + reason);
        return nullptr;
    }
    return sequence;
}

detail::SequenceCore* Unstarted(TweenCore* sequenceCore) {
    auto* sequence = static_cast<detail::SequenceCore*>(sequenceCore);
    if (sequence && sequence->startupDone) {
        Log::Warning(detail::kLogSource, "cannot change a sequence that has already started");
        return nullptr;
    }
    return sequence;
}

}  // namespace

Sequence& Sequence::Insert(float seconds, Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) sequence->Insert(std::max(0.0f, seconds), child);
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) sequence->Insert(sequence->duration, child);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) sequence->Insert(sequence->lastInsert, child);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) {
        double loops = child->loops < 0 ? 1 : child->loops;
        sequence->Shift(child->delay + child->duration * loops);
        sequence->Insert(0, child);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* sequence = Unstarted(Live())) sequence->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = Unstarted(Live())) sequence->Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (auto* sequence = Unstarted(Live())) sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
    if (auto* sequence = Unstarted(Live())) sequence->InsertCallback(std::max(0.0f, seconds), std::move(callback));
    return *this;
}

// ---- Tweens ----

namespace detail {

template <TweenValue T>
Tween MakeTween(std::function<T()> getter, std::function<void(const T&)> setter, const T* from, const T& to,
                float duration) {
    if (!setter || (!getter && !from)) {
        Log::Error(kLogSource, "a tween needs a setter and either a getter or a start value");
        return Tween();
    }
    auto* core = Manager().Spawn<Tweener<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    if (from) {
        core->start = *from;
        core->hasStart = true;
    }
    core->end = to;
    core->duration = duration > 0 ? duration : 0;
    return TweenManager::HandleOf<Tween>(core);
}

#define ENGINE_TWEEN_INSTANTIATE(T)                                                                              \
    template Tween MakeTween<T>(std::function<T()>, std::function<void(const T&)>, const T*, const T&, float);
ENGINE_TWEEN_INSTANTIATE(float)
ENGINE_TWEEN_INSTANTIATE(double)
ENGINE_TWEEN_INSTANTIATE(int32_t)
ENGINE_TWEEN_INSTANTIATE(int64_t)
ENGINE_TWEEN_INSTANTIATE(Vector2)
ENGINE_TWEEN_INSTANTIATE(Vector3)
ENGINE_TWEEN_INSTANTIATE(Vector4)
ENGINE_TWEEN_INSTANTIATE(Color)
ENGINE_TWEEN_INSTANTIATE(std::string)
#undef ENGINE_TWEEN_INSTANTIATE

}  // namespace detail

engine::Sequence Tweens::Sequence() {
    return TweenManager::HandleOf<engine::Sequence>(detail::Manager().Spawn<detail::SequenceCore>());
}

Tween Tweens::DelayedCall(float seconds, Callback callback, bool ignoreTimeScale) {
    auto* core = detail::Manager().Spawn<detail::TimerCore>();
    core->duration = seconds > 0 ? seconds : 0;
    core->delayedCall = std::move(callback);
    core->unscaled = ignoreTimeScale;
    core->ease = Ease::Linear;
    return TweenManager::HandleOf<Tween>(core);
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) { TweenManager::Get().Update(deltaTime, unscaledDeltaTime); }

int Tweens::Kill(const TweenKey& key, bool complete) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.KillAndFinish(core, complete); });
}

int Tweens::Complete(const TweenKey& key, bool withCallbacks) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.Complete(core, withCallbacks); });
}

int Tweens::Pause(const TweenKey& key) {
    return TweenManager::Get().ForEach(&key, [](TweenCore* core) { core->isPlaying = false; });
}

int Tweens::Play(const TweenKey& key) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.Play(core); });
}

int Tweens::Restart(const TweenKey& key) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) {
        core->isBackwards = false;
        m.Rewind(core, true, false);
        if (core->active) core->isPlaying = true;
    });
}

int Tweens::Rewind(const TweenKey& key) {
    auto& m = TweenManager::Get();
    return m.ForEach(&key, [&](TweenCore* core) { m.Rewind(core, true, true); });
}

int Tweens::KillAll(bool complete) {
    auto& m = TweenManager::Get();
    return m.ForEach(nullptr, [&](TweenCore* core) { m.KillAndFinish(core, complete); });
}

int Tweens::CompleteAll(bool withCallbacks) {
    auto& m = TweenManager::Get();
    return m.ForEach(nullptr, [&](TweenCore* core) { m.Complete(core, withCallbacks); });
}

int Tweens::PauseAll() {
    return TweenManager::Get().ForEach(nullptr, [](TweenCore* core) { core->isPlaying = false; });
}

int Tweens::PlayAll() {
    auto& m = TweenManager::Get();
    return m.ForEach(nullptr, [&](TweenCore* core) { m.Play(core); });
}

bool Tweens::IsTweening(const TweenKey& key, bool alsoCheckIfPlaying) {
    for (TweenCore* core : TweenManager::Get().active) {
        if (!core->active || core->parent || !TweenManager::Matches(*core, key)) continue;
        if (!alsoCheckIfPlaying || (core->isPlaying && !core->isComplete)) return true;
    }
    return false;
}

int Tweens::TotalPlayingTweens() {
    int count = 0;
    for (TweenCore* core : TweenManager::Get().active)
        if (core->active && !core->parent && core->isPlaying && !core->isComplete) ++count;
    return count;
}

int Tweens::TotalActiveTweens() {
    int count = 0;
    for (TweenCore* core : TweenManager::Get().active)
        if (core->active && !core->parent) ++count;
    return count;
}

void Tweens::SetCapacity(int tweens, int sequences) { TweenManager::Get().SetCapacity(tweens, sequences); }
int Tweens::TweenCapacity() { return TweenManager::Get().TweenCapacity(); }
int Tweens::SequenceCapacity() { return TweenManager::Get().SequenceCapacity(); }
void Tweens::SetDefaultEase(Ease ease) { TweenManager::Get().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
Ease Tweens::DefaultEase() { return TweenManager::Get().defaultEase; }
void Tweens::Clear() { TweenManager::Get().Clear(); }

// The frame loop ticks the tweens after Update, routines and delayed calls.
[[maybe_unused]] static const bool kTweenModule = [] {
    Engine::AddModule({"Tweens", FramePhase::AfterUpdate,
                       [] { TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime()); },
                       [] { TweenManager::Get().Clear(); }});
    return true;
}();

}  // namespace engine
