/*
 * Holds the fitting settings of one camera: the chosen mode, the main area's two lengths, a size
 * and a field of view for each direction, and the reference to the camera itself. The getters read
 * these fields directly, while the ratio is worked out from the two lengths.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

// Keeps a main area of given proportions visible on any screen shape: by height, by width, or
// whichever needs more (Dynamic), for orthographic and perspective cameras.
class CameraFit : public engine::Behaviour {
public:
    enum class CameraType { Orthographic = 0, Perspective = 1 };
    enum class Mode { FixedHeight = 0, FixedWidth = 1, Dynamic = 2 };

    CameraFit() = default;
    // Copied member by member, so the copy starts with the same camera reference and stored
    // values, not with the defaults below.
    CameraFit(const CameraFit& other) = default;

    Mode adjustMode() const { return _adjustMode; }
    // Stores the mode only; nothing is refitted inside this call.
    void SetAdjustMode(Mode mode) { _adjustMode = mode; }
    float screenAspect() const;
    // Computed at each call, so it cannot drift from the two lengths: 16 by 9 gives about 1.78.
    // Needs a height other than zero.
    float mainAreaAspectRatio() const { return _mainAreaWidth / _mainAreaHeight; }
    void SetMainAreaAspectRatio(float r);
    float mainAreaWidth() const { return _mainAreaWidth; }
    void SetMainAreaWidth(float value);
    float mainAreaHeight() const { return _mainAreaHeight; }
    void SetMainAreaHeight(float value);
    float verticalSize() const { return _verticalSize; }
    void SetVerticalSize(float value);
    float horizontalSize() const { return _horizontalSize; }
    void SetHorizontalSize(float value);
    float verticalFOV() const { return _verticalFOV; }
    void SetVerticalFOV(float value);
    float horizontalFOV() const { return _horizontalFOV; }
    void SetHorizontalFOV(float value);

    static float AngleConversionByRatio(float angle, float ratio);
    void Fit();
    void Start() override;

protected:
    void Awake() override;
    void Update() override;

private:
    CameraType _ct = CameraType::Orthographic;
    Mode _adjustMode = Mode::FixedHeight;
    float _mainAreaWidth = 1;
    float _mainAreaHeight = 1;
    engine::Ref<engine::Camera> _aspectCamera;
    // The vertical and horizontal defaults are equal, which matches the square main area of 1 by
    // 1.
    float _verticalFOV = 60;
    float _horizontalFOV = 60;
    float _verticalSize = 5;
    float _horizontalSize = 5;
    float _cameraPrevSize = 0;
    float _cameraPrevFOV = 0;
    int32_t _cameraPrevPixelWidth = 0;
    int32_t _cameraPrevPixelHeight = 0;
};
