/*
 * Times a press with a routine that ticks every tenth of a second and shares two flags with the
 * pointer handlers. The pointer-down flag keeps the routine running, while the long-press flag
 * decides whether a release raises OnLongPressUp and whether a click is dropped.
 */
#include "ui/widgets/LongPressButton.h"

#include "core/audio/AudioManagerV2.h"
#include "core/routine/CoroutineV2.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;
using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;

ENGINE_TYPE(LongPressButton, "LongPressButton") {
    type.Base<Behaviour>()
        .Field("LongPressTime", &LongPressButton::LongPressTime)
        .Field("OnClickSound", &LongPressButton::OnClickSound)
        .Field("OnLongPressDownSound", &LongPressButton::OnLongPressDownSound);
}

void LongPressButton::Awake() {
    // Zero counts as not set and becomes half a second.
    if (LongPressTime == 0) LongPressTime = 0.5f;
    _isTriggerPointerDown = false;
    _isTriggerLongPress = false;
    _timerCount = 0;
}

void LongPressButton::OnPointerDown(PointerEventData&) {
    // A second pointer going down during a hold does not restart the timing.
    if (_isTriggerPointerDown) return;
    _isTriggerPointerDown = true;
    _isTriggerLongPress = false;
    _timerCount = 0;
    // On the shared executor: the timing goes on even if the button is switched off. A press
    // that follows a release at once gets its own timing; the old routine stops at its next tick.
    CoroutineV2::StartCoroutine(Tick(Ref<LongPressButton>(this), ++press_));
}

Coroutine LongPressButton::Tick(Ref<LongPressButton> self, uint64_t press) {
    while (self && self->_isTriggerPointerDown) {
        co_yield WaitForSeconds(0.1f);
        LongPressButton* button = self.Get();
        // During the wait the button may have been destroyed, released or pressed again, so all
        // three are checked anew.
        if (!button || !button->_isTriggerPointerDown || button->press_ != press) co_return;
        button->_timerCount += 1;
        // With 0.5, ticks one to four continue and the fifth fires.
        if (button->LongPressTime > button->_timerCount * 0.1f) continue;
        if (button->RepeatsWhileHeld()) {
            button->OnLongPressDown.Invoke();
            button->_isTriggerLongPress = true;
            continue;
        }
        if (button->OnLongPressDownSound) AudioManagerV2::Play(button->OnLongPressDownSound, AudioKind::Sound, false);
        button->OnLongPressDown.Invoke();
        button->_isTriggerPointerDown = false;
        button->_isTriggerLongPress = true;
    }
}

void LongPressButton::OnPointerUp(PointerEventData&) {
    _isTriggerPointerDown = false;
    // The flag stays set until the next press, so a click arriving after this release is still
    // ignored.
    if (!_isTriggerLongPress) return;
    OnLongPressUp.Invoke();
    OnReleasedAfterLongPress();
}

void LongPressButton::OnPointerClick(PointerEventData&) {
    if (_isTriggerLongPress) return;
    if (OnClickSound) AudioManagerV2::Play(OnClickSound, AudioKind::Sound, false);
    OnClick.Invoke();
}
