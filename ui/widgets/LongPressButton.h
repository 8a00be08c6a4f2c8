#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/input/EventHandlers.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <memory>

// Tells a click from a long press: a hold of `LongPressTime` raises OnLongPressDown once, the
// release after it OnLongPressUp, and a shorter press clicks.
class LongPressButton : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    engine::Event<> OnClick;
    engine::Event<> OnLongPressDown;
    engine::Event<> OnLongPressUp;
    float LongPressTime = 0;
    std::shared_ptr<engine::AudioClip> OnClickSound;
    std::shared_ptr<engine::AudioClip> OnLongPressDownSound;

    LongPressButton() = default;
    LongPressButton(const LongPressButton& other)
        : Behaviour(other),
          LongPressTime(other.LongPressTime),
          OnClickSound(other.OnClickSound),
          OnLongPressDownSound(other.OnLongPressDownSound) {}

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    // Whether the tick that reached the threshold ends the timing (once) or keeps raising it.
    virtual bool RepeatsWhileHeld() const { return false; }
    virtual void OnReleasedAfterLongPress() {}

    float _timerCount = 0;
    bool _isTriggerPointerDown = false;
    bool _isTriggerLongPress = false;

private:
    static engine::Coroutine Tick(engine::Ref<LongPressButton> self, uint64_t press);

    uint64_t press_ = 0;  // which press the running tick routine times
};
