/*
 * Declares a routine that is advanced by MoveNext and can be paused, stopped or given a new speed
 * between steps. Its progress lives in _state, from which isDone and pause are read, so a paused
 * routine does not count as done.
 */
#pragma once

#include "core/routine/BaseEnumerator.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

// Fires a trigger and ends once the state it leads to has played (0.975 of a pass).
class AnimatorTriggerRoutine : public Molvek::CoroutineV2Core::BaseEnumerator {
public:
    enum class TriggerState { None = 0, WaitForTrigger = 1, Running = 2, Complete = 3, Pause = 4 };

    AnimatorTriggerRoutine(engine::Animator* animator, std::string triggerName, float speed, float speedMultiple);

    engine::Animator* animator() const { return animator_.Get(); }
    void SetSpeed(float speed);
    void SetSpeedMultiple(float speedMultiple);
    TriggerState state() const { return _state; }
    bool isDone() const override { return _state == TriggerState::Complete; }
    bool pause() const override { return _state == TriggerState::Pause; }
    void SetPause(bool value) override;
    void Stop(bool force) override;
    bool MoveNext() override;

private:
    void ApplySpeed();

    engine::Ref<engine::Animator> animator_;
    std::string _triggerName;
    float _speed;
    float _speedMultiple;
    int32_t _nameHash = 0;
    TriggerState _state = TriggerState::None;
    // The state a pause interrupted. Resuming into WaitForTrigger goes on waiting instead of
    // firing the trigger again.
    TriggerState _pauseState = TriggerState::None;
};
