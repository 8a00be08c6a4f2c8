/*
 * Counts scaled time while the machine is unlocked, and keeps finished timers for reuse. The
 * factory takes a spent timer or builds one, Begin starts the sound and the count, Update advances
 * it, and Finish calls back and then lets Recycle put the timer into the pool. The pool and the
 * last-timer reference are shared by the whole program.
 */
#include "bingo/common/CustomTimmerMethodsWithLock.h"

#include "bingo/common/MachineLock.h"
#include "bingo/common/TimmerStorage.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTimmerMethodsWithLock, "Korvane.Bingo.Common.CustomTimmerMethodsWithLock") {
    using C = Korvane::Bingo::Common::CustomTimmerMethodsWithLock;
    type.Base<Behaviour>()
        .Field("m_CheckValue", static_cast<float C::*>(&C::m_CheckValue))
        .Field("m_Audio", &C::m_Audio);
}

namespace Korvane::Bingo::Common {

namespace {

// Spent factory timers, inactive, each under the storage it last ran in. A ball's pattern pause
// takes one for every pause, so keeping them spares building and tearing down an object each time.
std::vector<Ref<CustomTimmerMethodsWithLock>>& Spent() {
    // Allocated once and never freed, so no destructor touches engine objects at program exit.
    static auto* spent = new std::vector<Ref<CustomTimmerMethodsWithLock>>();
    return *spent;
}

CustomTimmerMethodsWithLock* TakeSpent() {
    auto& spent = Spent();
    while (!spent.empty()) {
        // A pooled timer whose object was destroyed meanwhile reads as null and is dropped.
        CustomTimmerMethodsWithLock* timer = spent.back().Get();
        spent.pop_back();
        if (timer) return timer;
    }
    return nullptr;
}

// The last timer a creator made; a spent one reads as gone.
Ref<CustomTimmerMethodsWithLock>& LastLockTimmer() {
    static auto* last = new Ref<CustomTimmerMethodsWithLock>();
    return *last;
}

}  // namespace

CustomTimmerMethodsWithLock* CustomTimmerMethodsWithLock::CreaterTimmer(float time, Delegate<void()> onFinish,
                                                                        AudioSource* controlAudio) {
    CustomTimmerMethodsWithLock* timer = TakeSpent();
    if (timer) {
        PlaceUnderTimmerStorage(*timer->gameObject());
        timer->Rearm();
        // The first Update of a reused timer calls Begin, as Start is not counted on to run a
        // second time.
        timer->beginPending_ = true;
        timer->gameObject()->SetActive(true);
    } else {
        timer = CreateUnderTimmerStorage("CustomTimmerMethodsWithLock")->AddComponent<CustomTimmerMethodsWithLock>();
        timer->fromFactory_ = true;
    }
    timer->m_CheckValue = time;
    // Copied before the move below, because CleanTimmer needs an equal delegate to remove.
    timer->_onFinish = onFinish;
    timer->m_OnFinish.Add(std::move(onFinish));
    timer->m_Audio = controlAudio;
    LastLockTimmer() = timer;
    return timer;
}

void CustomTimmerMethodsWithLock::CleanTimmer() {
    CustomTimmerMethodsWithLock* last = LastLockTimmer().Get();
    if (last && last->_onFinish) last->m_OnFinish.Remove(last->_onFinish);
}

void CustomTimmerMethodsWithLock::CleanTimer() {
    if (CustomTimmerMethodsWithLock* last = LastLockTimmer().Get()) last->m_OnFinish.Clear();
}

void CustomTimmerMethodsWithLock::Start() { Begin(); }

void CustomTimmerMethodsWithLock::Begin() {
    beginPending_ = false;
    if (AudioSource* audio = m_Audio.Get()) {
        // Playing first and then pausing leaves a sound that OnLockChange can resume at unlock.
        audio->Play();
        if (MachineLock::IsLocked()) audio->Pause();
        // Update polls the lock for the count itself, so only a timer with sound subscribes.
        MachineLock::OnMachineLockChanged.Add(
            Delegate<void(bool)>::Bind(this, &CustomTimmerMethodsWithLock::OnLockChange));
        subscribed_ = true;
    }
    m_CurrentTime = 0.0f;
}

void CustomTimmerMethodsWithLock::Update() {
    if (beginPending_) Begin();
    if (MachineLock::IsLocked() || done()) return;
    m_CurrentTime += Time::deltaTime();
    if (m_CurrentTime >= m_CheckValue) Finish(true);
}

bool CustomTimmerMethodsWithLock::Recycle() {
    GameObject* object = gameObject();
    // A timer refused here is destroyed by Finish instead. The callback has already run by now, so
    // a timer created inside it cannot have taken this one.
    if (!fromFactory_ || !object || !object->activeInHierarchy()) return false;
    Unsubscribe();
    m_OnFinish.Clear();
    _onFinish = {};
    m_Audio = nullptr;
    beginPending_ = false;
    object->SetActive(false);
    // Whoever held this timer sees it gone, as after a destroy.
    object->ReissueHandles();
    // The pool's own reference is made after the handles are reissued, or it would read as gone
    // too.
    Spent().emplace_back(this);
    return true;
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

// Covers a timer destroyed while running, which would leave MachineLock holding a callback into a
// dead object.
void CustomTimmerMethodsWithLock::OnDestroy() { Unsubscribe(); }

void CustomTimmerMethodsWithLock::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    MachineLock::OnMachineLockChanged.Remove(
        Delegate<void(bool)>::Bind(this, &CustomTimmerMethodsWithLock::OnLockChange));
}

}  // namespace Korvane::Bingo::Common
