#pragma once

#include "ui/effects/TMP_LightSweepSetter.h"

// The same setter on the label's own material copy, so other labels on the font keep theirs.
class TMP_UGUI_LightSweepSetter : public TMP_LightSweepSetter {
public:
    TMP_UGUI_LightSweepSetter() = default;
    TMP_UGUI_LightSweepSetter(const TMP_UGUI_LightSweepSetter& other) = default;

protected:
    bool ownInstance() const override { return true; }
};
