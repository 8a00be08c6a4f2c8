/*
 * Stores one fit mode per axis and applies it when SetLayoutHorizontal or SetLayoutVertical is
 * called; a mode setter alone resizes nothing.
 */
#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIInterfaces.h"

namespace engine {

// Sizes its own rectangle to what its layout elements need.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value) { horizontalFit_ = value; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value) { verticalFit_ = value; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    // Both axes start Unconstrained, so a new fitter leaves its rectangle alone until a mode is
    // chosen.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
