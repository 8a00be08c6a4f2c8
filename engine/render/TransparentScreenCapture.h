#pragma once

#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Camera;

// The screen as a camera renders it, with a transparent background: each enabled renderer's box,
// seen from the camera, filled with its colour at its opacity, drawn in drawing order over
// pixels where nothing is drawn (alpha 0).
class TransparentScreenCapture {
public:
    // A readable texture of the screen's size; null without a camera.
    static std::shared_ptr<Texture2D> Capture(const Camera* camera);
    // Captures through the main camera and writes a PNG file; the reason when there is no main
    // camera or the file cannot be written, else empty.
    static std::string CaptureToFile(const std::filesystem::path& file);
};

}  // namespace engine
