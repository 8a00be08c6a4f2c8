#pragma once

#include "core/routine/BaseEnumerator.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"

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
