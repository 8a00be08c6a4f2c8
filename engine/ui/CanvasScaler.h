/*
 * Holds the settings for sizing a canvas to its screen and declares the calculation that uses
 * them. The inline setters only store their value: they check no range and recompute nothing, so a
 * change shows no earlier than the next ComputeScaleFactor call. That method is const and takes
 * the screen's size and density as arguments, so it can be asked about any screen without altering
 * the component.
 */
#pragma once

#include "engine/runtime/Vector.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// How a root canvas on the same object scales with the screen.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value) { scaleFactor_ = value; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 matches the width, 1 the height; clamped to 0 .. 1.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void SetFallbackScreenDPI(float value) { fallbackScreenDPI_ = value; }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void SetDefaultSpriteDPI(float value) { defaultSpriteDPI_ = value; }

    // The canvas scale for a screen of this size and density.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

private:
    // A component nobody has configured starts in ConstantPixelSize with a factor of 1.
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    // Width first, then height. As matchWidthOrHeight_ starts at 0, the 800 is the side matched by
    // default.
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float referencePixelsPerUnit_ = 100;
    float fallbackScreenDPI_ = 96;
    float defaultSpriteDPI_ = 96;
};

}  // namespace engine
