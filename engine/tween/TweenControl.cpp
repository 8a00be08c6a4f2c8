/*
 * Implements the operations that tween and sequence handles share. Each one first resolves the
 * handle through Live, so calls on a dead handle do nothing and queries return false or zero.
 * Setters write to the core directly, while playback commands go through Controllable, which
 * refuses tweens nested in a sequence, and then mostly hand over to TweenManager. The templates
 * are defined here and instantiated at the end for the two handle types.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/runtime/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::GotoMode;
using detail::TweenCore;
using detail::TweenManager;

namespace {
void WarnNested(TweenCore* core, const char* what) {
    Log::Warning(detail::kLogSource, std::string(what) + " on a " + core->Describe() +
                                         " inside a sequence is ignored; control the sequence");
}
}  // namespace

template <class Self>
TweenCore* TweenControl<Self>::Live() const {
    // Cores are pooled, so the pointer alone does not tell whether this is still the same tween. A
    // handle with generation 4 gets null once the core carries generation 5, even though that core
    // is active again.
    return core_ && core_->active && core_->generation == generation_ ? core_ : nullptr;
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    TweenCore* core = Live();
    // The isPlaying flag alone is not enough, as a completed tween that was not killed may still
    // be around.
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
    // Without this case a finished tween of three 2-second loops would compute 6 - 3 * 2 = 0
    // instead of 2. Midway, a total of 5 with two loops done gives 1.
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
        // Unset is resolved now, so a later change of the manager's default does not reach this
        // tween.
        core->ease = ease == Ease::Unset ? TweenManager::Get().defaultEase : ease;
        core->overshoot = amplitude;
        core->period = period;
        // A curve or function left over from an earlier SetEase has to go, because
        // SequenceCore::LegTime takes either one as a sign that the time needs easing.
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
        // At most one of curve and function is in force, so the last SetEase call wins.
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
    // Inside a sequence the delay has already been folded into the item's start time, so a new one
    // would have no place to go.
    if (core->parent) {
        WarnNested(core, "SetDelay");
    } else if (!core->playedOnce && !core->startupDone) {
        // Negative values become 0. The wait is reset along with the delay, and a delay of 0
        // counts as already over. Once the tween has started, the call is ignored without a
        // warning.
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
    // The sequence fixed the child's end time and its own duration from the loop count at
    // insertion, so changing it now would put them out of step.
    if (core->parent) {
        WarnNested(core, "SetLoops");
    } else {
        // Any negative count is stored as -1 and 0 becomes 1, so a tween runs at least once.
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
    // Ignored after startup, when the start value that the offset builds on has already been read.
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

// Generates one setter per callback. Setting a callback replaces the earlier one instead of adding
// to it, and this works for nested tweens too, as there is no check of parent.
#define ENGINE_TWEEN_CALLBACK_SETTER(Name, field)                        \
    template <class Self>                                                \
    Self& TweenControl<Self>::Name(Callback callback) {                  \
        if (TweenCore* core = Live()) core->field = std::move(callback); \
        return self();                                                   \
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
    // The sequence positions its children itself, so a separate command would conflict with it,
    // and a separate Kill would leave a dead tween among its items. A null core passes through
    // without a warning.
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
        // The direction is set before playing and leaves the position alone, so the tween carries
        // on from where it stands.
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
        // Cleared first, so a tween that was playing backwards runs forward from its start.
        core->isBackwards = false;
        TweenManager::Get().Rewind(core, includeDelay, false);
        // The rewind can run callbacks, and one of them may have killed the tween.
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
    // The delay is marked as fully waited, since seconds counts from its end; otherwise the tween
    // would still wait after the jump.
    core->delayComplete = true;
    core->elapsedDelay = core->delay;
    bool kill = core->GotoTotal(seconds, GotoMode::Goto, false);
    // The jump may have ended the tween through its own callbacks, and the core must not be
    // touched after that.
    if (!core->active) return;
    core->isPlaying = andPlay;
    // GotoTotal only reports that the tween is due to be killed; the killing is left to the caller
    // and comes last.
    if (kill) TweenManager::Get().Kill(core);
}

// The member definitions are visible only in this source file, so a further handle type needs its
// own line here or it will not link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

// Copies pointer and generation, so both handles refer to the same core and die together. This
// conversion is what lets a sequence be passed to Append or Insert as a tween.
Tween::Tween(const Sequence& sequence) : TweenControl(sequence.core_, sequence.generation_) {}

}  // namespace engine
