#pragma once

#include "bingo/common/CustomTimmerBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Common {

// A countdown of scaled time that stands still while the machine is locked; an optional sound
// plays while it runs and pauses with the lock.
class CustomTimmerMethodsWithLock : public CustomTimmerBase<float> {
public:
    engine::Ref<engine::AudioSource> m_Audio;
    float m_CurrentTime = 0.0f;

    CustomTimmerMethodsWithLock() = default;
    CustomTimmerMethodsWithLock(const CustomTimmerMethodsWithLock& other) = default;

    static CustomTimmerMethodsWithLock* CreaterTimmer(float time, engine::Delegate<void()> onFinish,
                                                      engine::AudioSource* controlAudio = nullptr);

    void OnLockChange(bool locked);
    // Finishes now, with the callback.
    void DoFinish();
    // Cancels: the callback is never called.
    void DoFinishWithoutEvent();
    void OverTimmer();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Korvane::Bingo::Common
