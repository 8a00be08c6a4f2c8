/*
 * Computes the factor by which a canvas enlarges its UI, from the screen size, the DPI and the
 * chosen mode. It only calculates: Canvas asks for the factor and applies it to its rectangle.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The range keeps the blended factor between the width and height ratios.
void CanvasScaler::SetMatchWidthOrHeight(float value) { matchWidthOrHeight_ = std::clamp(value, 0.0f, 1.0f); }

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize: return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize: {
            // A DPI of zero or less counts as unknown. At 144 DPI the factor is 2.
            const float current = dpi > 0 ? dpi : fallbackScreenDPI_;
            return current / 72.0f;  // sizes given in points
        }
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Guards the divisions, and keeps zero out of the logarithms below.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
    const float byWidth = screenSize.x / referenceResolution_.x;
    const float byHeight = screenSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        // The smaller ratio leaves the canvas at least as large as the reference on both axes; the
        // larger one, for Shrink, at most as large.
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms treats doubling and halving as equal steps. A 3200 x 600 screen with an
    // 800 x 600 reference has ratios 4 and 1; at match 0.5 the logarithms 2 and 0 give 1, so the
    // factor is 2, not the plain average 2.5.
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

}  // namespace engine

ENGINE_ENUM(engine::CanvasScaler::ScaleMode, "engine.CanvasScaler.ScaleMode",
            {{0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"}, {2, "ConstantPhysicalSize"}});
ENGINE_ENUM(engine::CanvasScaler::ScreenMatchMode, "engine.CanvasScaler.ScreenMatchMode",
            {{0, "MatchWidthOrHeight"}, {1, "Expand"}, {2, "Shrink"}});

ENGINE_TYPE(engine::CanvasScaler, "engine.CanvasScaler") {
    using S = engine::CanvasScaler;
    type.Base<engine::UIBehaviour>()
        .Property("uiScaleMode", &S::uiScaleMode, &S::SetUiScaleMode)
        .Property("scaleFactor", &S::scaleFactor, &S::SetScaleFactor)
        .Property("referenceResolution", &S::referenceResolution, &S::SetReferenceResolution)
        .Property("screenMatchMode", &S::screenMatchMode, &S::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &S::matchWidthOrHeight, &S::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &S::referencePixelsPerUnit, &S::SetReferencePixelsPerUnit)
        .Property("fallbackScreenDPI", &S::fallbackScreenDPI, &S::SetFallbackScreenDPI)
        .Property("defaultSpriteDPI", &S::defaultSpriteDPI, &S::SetDefaultSpriteDPI);
}
