#include "bingo/common/CustomTimmerMethodsWithLock.h"

#include "bingo/common/MachineLock.h"
#include "bingo/common/TimmerStorage.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTimmerMethodsWithLock, "Korvane.Bingo.Common.CustomTimmerMethodsWithLock") {
    using C = Korvane::Bingo::Common::CustomTimmerMethodsWithLock;
    type.Base<Behaviour>().Field("m_CheckValue", static_cast<float C::*>(&C::m_CheckValue)).Field("m_Audio", &C::m_Audio);
}

namespace Korvane::Bingo::Common {

CustomTimmerMethodsWithLock* CustomTimmerMethodsWithLock::CreaterTimmer(float time, Delegate<void()> onFinish,
                                                                        AudioSource* controlAudio) {
    auto* timer = CreateUnderTimmerStorage("CustomTimmerMethodsWithLock")->AddComponent<CustomTimmerMethodsWithLock>();
    timer->m_CheckValue = time;
    timer->m_OnFinish.Add(std::move(onFinish));
    timer->m_Audio = controlAudio;
    return timer;
}

void CustomTimmerMethodsWithLock::Start() {
    if (AudioSource* audio = m_Audio.Get()) {
        audio->Play();
        if (MachineLock::IsLocked()) audio->Pause();
        MachineLock::OnMachineLockChanged.Add(Delegate<void(bool)>::Bind(this, &CustomTimmerMethodsWithLock::OnLockChange));
        subscribed_ = true;
    }
    m_CurrentTime = 0.0f;
}

void CustomTimmerMethodsWithLock::Update() {
    if (MachineLock::IsLocked() || done()) return;
    m_CurrentTime += Time::deltaTime();
    if (m_CurrentTime >= m_CheckValue) Finish(true);
}

void CustomTimmerMethodsWithLock::OnLockChange(bool locked) {
    AudioSource* audio = m_Audio.Get();
    if (!audio) return;
    if (locked)
        audio->Pause();
    else
        audio->Play();
}

void CustomTimmerMethodsWithLock::DoFinish() { Finish(true); }
void CustomTimmerMethodsWithLock::DoFinishWithoutEvent() { Finish(false); }
void CustomTimmerMethodsWithLock::OverTimmer() { Finish(false); }

void CustomTimmerMethodsWithLock::OnDestroy() {
    if (subscribed_) MachineLock::OnMachineLockChanged.Remove(Delegate<void(bool)>::Bind(this, &CustomTimmerMethodsWithLock::OnLockChange));
}

}  // namespace Korvane::Bingo::Common
