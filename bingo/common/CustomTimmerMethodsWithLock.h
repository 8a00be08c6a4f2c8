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
    // The callback its creator gave, so that it alone can be taken back.
    engine::Delegate<void()> _onFinish;

    CustomTimmerMethodsWithLock() = default;
    // A copy is not the factory's: its object may carry more than the timer.
    CustomTimmerMethodsWithLock(const CustomTimmerMethodsWithLock& other)
        : CustomTimmerBase(other),
          m_Audio(other.m_Audio),
          m_CurrentTime(other.m_CurrentTime),
          _onFinish(other._onFinish) {}

    static CustomTimmerMethodsWithLock* CreaterTimmer(float time, engine::Delegate<void()> onFinish,
                                                      engine::AudioSource* controlAudio = nullptr);
    // A view going away takes back the callback it gave the last timer created: that timer runs
    // out calling nothing. Timers created before it keep theirs.
    static void CleanTimmer();
    // The same, dropping every callback the last timer created holds.
    static void CleanTimer();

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
    bool Recycle() override;

private:
    // What a timer does as it starts counting: at its start, or at the first step of a kept one.
    void Begin();
    void Unsubscribe();

    bool subscribed_ = false;
    bool fromFactory_ = false;  // alone on an object of its own, so the object can be kept
    bool beginPending_ = false;
};

}  // namespace Korvane::Bingo::Common
