#pragma once

#include "core/routine/BaseEnumerator.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>

// Fires a trigger at once and ends when the current state of layer 0 reaches `loopTime`.
class AnimatorRoutine : public Molvek::CoroutineV2Core::BaseEnumerator {
public:
    AnimatorRoutine(engine::Animator* animator, std::string triggerName, float loopTime);
    void SetPause(bool value) override;
    void Stop(bool force) override;
    bool MoveNext() override;

private:
    engine::Ref<engine::Animator> animator_;
    std::string triggerName_;
    float loopTime_;
    float _normalSpeed = 1;
};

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
    TriggerState _pauseState = TriggerState::None;
};

class AnimationExtension {
public:
    // Plays the clip and ends when it no longer plays.
    static engine::Coroutine ExWaitForAnimation(engine::Animation* animation, std::string animationName);
};

class AnimatorExtension {
public:
    static std::shared_ptr<AnimatorTriggerRoutine> ExGetTriggerRoutine(engine::Animator* animator, std::string triggerName, float speed,
                                                                       float speedMultiple);
    static engine::Coroutine ExTriggerAnimationAndWait(engine::Animator* animator, std::string triggerName);
    // Ends when the state reaches `loopTime` of its passes, or the animator has left it.
    static engine::Coroutine ExStateNameAnimationAndWait(engine::Animator* animator, std::string stateName, float loopTime);
};
