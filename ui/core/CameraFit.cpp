/*
 * Keeps a main area in view by deriving the camera's orthographic size or field of view from
 * stored sizes, angles and an adjust mode. The setters store a value, in Dynamic mode derive its
 * partner on the other axis, and call Fit, the one place that writes to the camera. Update calls
 * Fit again when the pixel size or projection changes. Fit records what it wrote, which lets
 * Update tell its own values from ones set elsewhere.
 */
#include "ui/core/CameraFit.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

using namespace engine;

ENGINE_ENUM(CameraFit::Mode, "CameraFit.Mode", {{0, "FixedHeight"}, {1, "FixedWidth"}, {2, "Dynamic"}});
ENGINE_TYPE(CameraFit, "CameraFit") {
    // Bound to the setters rather than the fields, so a value assigned through reflection is
    // limited and fitted like any other.
    type.Base<Behaviour>()
        .Property("_adjustMode", &CameraFit::adjustMode, &CameraFit::SetAdjustMode)
        .Property("_mainAreaWidth", &CameraFit::mainAreaWidth, &CameraFit::SetMainAreaWidth)
        .Property("_mainAreaHeight", &CameraFit::mainAreaHeight, &CameraFit::SetMainAreaHeight)
        .Property("_verticalSize", &CameraFit::verticalSize, &CameraFit::SetVerticalSize)
        .Property("_verticalFOV", &CameraFit::verticalFOV, &CameraFit::SetVerticalFOV);
}

namespace {
constexpr float kPi = 3.14159265358979f;
}

// Angles are in degrees. The ratio scales the tangent of the half angle, not the angle itself: 90
// degrees at ratio 2 gives 2 * atan(2), about 126.9, not 180.
float CameraFit::AngleConversionByRatio(float angle, float ratio) {
    return 2 * std::atan(std::tan(angle / 2 * kPi / 180) * ratio) * 180 / kPi;
}

float CameraFit::screenAspect() const {
    Camera* camera = _aspectCamera.Get();
    // Falls back to a square aspect, which also avoids a division by zero while the camera has no
    // height.
    if (!camera || camera->pixelHeight() == 0) return 1;
    return static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
}

void CameraFit::SetMainAreaAspectRatio(float r) {
    // Keeps the shorter side at 1, the minimum the width and height setters also enforce: 1.5
    // becomes 1.5 x 1, and 0.5 becomes 1 x 2.
    if (r > 1) {
        _mainAreaWidth = r;
        _mainAreaHeight = 1;
    } else {
        _mainAreaWidth = 1;
        _mainAreaHeight = 1 / r;
    }
}

void CameraFit::SetMainAreaWidth(float value) {
    _mainAreaWidth = std::max(1.0f, value);
    // Setting the vertical values again holds them and, in Dynamic mode, recomputes the horizontal
    // ones from the new ratio. The height setter does the reverse and holds the horizontal values.
    SetVerticalSize(_verticalSize);
    SetVerticalFOV(_verticalFOV);
}

void CameraFit::SetMainAreaHeight(float value) {
    _mainAreaHeight = std::max(1.0f, value);
    SetHorizontalSize(_horizontalSize);
    SetHorizontalFOV(_horizontalFOV);
}

void CameraFit::SetVerticalSize(float value) {
    // Zero is ignored, leaving the stored size and the camera as they were.
    if (value == 0) return;
    _verticalSize = value;
    if (_adjustMode == Mode::Dynamic) _horizontalSize = value * mainAreaAspectRatio();
    Fit();
}

void CameraFit::SetHorizontalSize(float value) {
    if (value == 0) return;
    _horizontalSize = value;
    if (_adjustMode == Mode::Dynamic) _verticalSize = value / mainAreaAspectRatio();
    Fit();
}

void CameraFit::SetVerticalFOV(float value) {
    _verticalFOV = std::clamp(value, 1.0f, 179.0f);
    if (_adjustMode == Mode::Dynamic) {
        const float h = AngleConversionByRatio(_verticalFOV, mainAreaAspectRatio());
        // Both angles must stay within 1 to 179 degrees. If the derived one falls outside, it is
        // clamped and the requested one is worked back from it: at ratio 2, a vertical 179 would
        // need a horizontal 179.5, so the horizontal becomes 179 and the vertical 178.
        if (h < 1 || h > 179) {
            _horizontalFOV = std::clamp(h, 1.0f, 179.0f);
            _verticalFOV = AngleConversionByRatio(_horizontalFOV, 1 / mainAreaAspectRatio());
        } else {
            _horizontalFOV = h;
        }
    }
    Fit();
}

void CameraFit::SetHorizontalFOV(float value) {
    _horizontalFOV = std::clamp(value, 1.0f, 179.0f);
    if (_adjustMode == Mode::Dynamic) {
        const float v = AngleConversionByRatio(_horizontalFOV, 1 / mainAreaAspectRatio());
        if (v < 1 || v > 179) {
            _verticalFOV = std::clamp(v, 1.0f, 179.0f);
            _horizontalFOV = AngleConversionByRatio(_verticalFOV, mainAreaAspectRatio());
        } else {
            _verticalFOV = v;
        }
    }
    Fit();
}

void CameraFit::Fit() {
    Camera* camera = _aspectCamera.Get();
    // Without a camera the setters only store their values; Start calls Fit again to apply them.
    if (!camera) return;
    const float aspect = screenAspect();
    if (_ct == CameraType::Orthographic) {
        switch (_adjustMode) {
            case Mode::FixedHeight: camera->orthographicSize = _verticalSize; break;
            case Mode::FixedWidth: camera->orthographicSize = _horizontalSize / aspect; break;
            // The larger need wins, so both axes fit. With sizes 5 and 7.5, a square screen takes
            // max(5, 7.5) = 7.5, and an aspect of 2 takes max(5, 3.75) = 5.
            case Mode::Dynamic: camera->orthographicSize = std::max(_verticalSize, _horizontalSize / aspect); break;
        }
        _cameraPrevSize = camera->orthographicSize;
    } else {
        switch (_adjustMode) {
            case Mode::FixedHeight: camera->fieldOfView = _verticalFOV; break;
            case Mode::FixedWidth: camera->fieldOfView = AngleConversionByRatio(_horizontalFOV, 1 / aspect); break;
            case Mode::Dynamic: {
                // Below 1 only when the screen is narrower than the main area. At aspect 1 against
                // 2, r is 0.5 and a vertical 60 opens to about 98.2 degrees, which keeps the full
                // width visible; wider screens keep 60.
                const float r = std::min(1.0f, aspect / mainAreaAspectRatio());
                camera->fieldOfView = AngleConversionByRatio(_verticalFOV, 1 / r);
                break;
            }
        }
        _cameraPrevFOV = camera->fieldOfView;
    }
}

void CameraFit::Awake() {
    _aspectCamera = GetComponent<Camera>();
    if (Camera* camera = _aspectCamera.Get()) {
        _ct = camera->orthographic ? CameraType::Orthographic : CameraType::Perspective;
        _cameraPrevPixelWidth = camera->pixelWidth();
        _cameraPrevPixelHeight = camera->pixelHeight();
    }
}

void CameraFit::Start() {
    // Second chance for a camera that was not yet on the object during Awake.
    if (!_aspectCamera) _aspectCamera = GetComponent<Camera>();
    Fit();
}

void CameraFit::Update() {
    Camera* camera = _aspectCamera.Get();
    if (!camera) return;
    // The new pixel size is stored before fitting, so one resize causes one refit rather than one
    // each frame.
    if (camera->pixelWidth() != _cameraPrevPixelWidth || camera->pixelHeight() != _cameraPrevPixelHeight) {
        _cameraPrevPixelWidth = camera->pixelWidth();
        _cameraPrevPixelHeight = camera->pixelHeight();
        Fit();
    }
    const CameraType type = camera->orthographic ? CameraType::Orthographic : CameraType::Perspective;
    if (type != _ct) {
        _ct = type;
        Fit();
    }
    const float convert = _adjustMode == Mode::FixedHeight ? 1.0f : screenAspect() / mainAreaAspectRatio();
    // Runs after the refits above, which have already updated the remembered value, so a
    // difference here means that something other than Fit changed the camera.
    if (_ct == CameraType::Orthographic && camera->orthographicSize != _cameraPrevSize) {
        _verticalSize = camera->orthographicSize * convert;
        _cameraPrevSize = camera->orthographicSize;
    } else if (_ct == CameraType::Perspective && camera->fieldOfView != _cameraPrevFOV) {
        _verticalFOV = camera->fieldOfView;
        _cameraPrevFOV = camera->fieldOfView;
    }
}
