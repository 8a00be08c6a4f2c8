#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// How a texture fills the rectangle it is drawn into. Stored in scene files: do not renumber.
enum class ScaleMode : int32_t { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

// One texture drawn in the GUI pass, as a presenter would draw it: lower depth on top.
struct GUIDraw {
    Rect position;
    std::shared_ptr<Texture2D> texture;
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    bool alphaBlend = true;
    int32_t depth = 0;
};

// The immediate-mode drawing pass. Once a frame, after LateUpdate, the draw list is cleared, the
// depth goes back to 0 and every enabled behaviour on an active object gets OnGUI, which draws
// here. The list stays readable until the next pass. Main thread only.
class GUI {
public:
    static int32_t depth();
    static void SetDepth(int32_t depth);

    // Records the draw at the current depth. A null texture draws nothing; outside the pass the
    // call is an error and draws nothing.
    static void DrawTexture(const Rect& position, std::shared_ptr<Texture2D> texture,
                            ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true);

    static const std::vector<GUIDraw>& draws();
    static bool inPass();
};

}  // namespace engine
