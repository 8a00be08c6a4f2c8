/*
 * Guards a state's play, stop and skip with one playing flag and reports its end through a
 * callback that runs once.
 */
#include "ui/effects/EffectStateBase.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(EffectStateBase, "EffectStateBase") {
    type.Base<Behaviour>().Method("OnAnimatorStateExit", &EffectStateBase::OnAnimatorStateExit);
}

void EffectStateBase::Play(std::function<void()> onPlayEnd) {
    if (isPlaying_) return;
    _onPlayEnd = std::move(onPlayEnd);
    isPlaying_ = true;
    OnPlay();
}

void EffectStateBase::Stop() {
    if (!isPlaying_) return;
    // OnStop still sees IsPlaying() as true; Stop itself does not run the callback.
    OnStop();
    isPlaying_ = false;
}

void EffectStateBase::Skip() {
    if (isPlaying_) OnSkip();
}

void EffectStateBase::OnEffectFinished() {
    isPlaying_ = false;
    if (!_onPlayEnd) return;
    // With the flag and the stored callback cleared first, the callback may start this state
    // again.
    std::function<void()> callback = std::move(_onPlayEnd);
    _onPlayEnd = nullptr;
    callback();
}
