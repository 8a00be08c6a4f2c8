/*
 * Declares a button that adds a sound and a click guard to the engine's Button through its pointer
 * and enable overrides.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/ui/Button.h"
#include "ui/core/TableCellHook.h"

#include <memory>

// A button with a click sound (played on pointer down) and a short guard against double clicks.
class ButtonEx : public engine::Button {
public:
    std::shared_ptr<engine::AudioClip> clickSound;
    TableCellRef soundUrl;
    TableCellRef soundVersion;
    // Seconds after an accepted click during which further clicks are dropped: at 0.2, one that
    // comes 0.1 s later is lost.
    float clickDelayTime = 0.2f;

    ButtonEx() = default;
    // Leaves out `_canClick`, so a copy starts ready to be clicked even if the source is in its
    // guard time.
    ButtonEx(const ButtonEx& other)
        : Button(other),
          clickSound(other.clickSound),
          soundUrl(other.soundUrl),
          soundVersion(other.soundVersion),
          clickDelayTime(other.clickDelayTime) {}

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    engine::Coroutine RunClickDelayTimer();
    bool canClick() const { return _canClick; }

protected:
    void OnEnable() override;

private:
    bool _canClick = true;
};
