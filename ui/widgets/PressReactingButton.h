#pragma once

#include "ui/widgets/LongPressButton.h"

// A long press that repeats OnLongPressDown every tenth of a second while held.
class PressReactingButton : public LongPressButton {
public:
    PressReactingButton() = default;
    PressReactingButton(const PressReactingButton& other) = default;

protected:
    bool RepeatsWhileHeld() const override { return true; }
    void OnReleasedAfterLongPress() override { _timerCount = 0; }
};
