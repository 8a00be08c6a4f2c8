#pragma once

#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Camera;
}

// The screen as a camera sees it with its whole pose, on a transparent background: each enabled
// sprite drawn with its texture (tinted, mirrored, turned and scaled with its object), a sprite
// without a readable texture as its tinted quad, any other renderer as its box, in drawing order
// over pixels where nothing is drawn (alpha 0).
class AlphaCapture {
public:
    // A readable texture of the screen's size, rows from the bottom; null without a camera.
    static std::shared_ptr<engine::Texture2D> Capture(const engine::Camera* camera);
    // Captures through the main camera and writes a PNG file; the reason when there is no main
    // camera or the file cannot be written, else empty.
    static std::string CaptureToFile(const std::filesystem::path& file);
};
