#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include "engine/runtime/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// One control drawn in the GUI pass: a box, a label, a button or a horizontal slider (its value
// after any input), at its place on the screen.
struct GUIControl {
    enum class Kind { Box, Label, Button, HorizontalSlider };
    Kind kind = Kind::Box;
    Rect position;  // on the screen, after the pass's scaling
    std::string text;
    std::string style;
    float value = 0;
    bool enabled = true;  // a disabled control is drawn but takes no input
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

    // Controls, recorded as they are drawn. A button answers true in the pass after a player
    // clicked it (ClickButton with its text, or its style when it has no text); a slider answers
    // the value a player moved it to (MoveSlider with its place among the pass's sliders), held
    // to its range. A disabled control takes no input. Outside the pass they draw nothing.
    static void Box(const Rect& position, std::string_view text = {}, std::string_view style = {});
    static void Label(const Rect& position, std::string_view text, std::string_view style = {});
    static bool Button(const Rect& position, std::string_view text, std::string_view style = {});
    static float HorizontalSlider(const Rect& position, float value, float left, float right);
    static bool enabled();
    static void SetEnabled(bool enabled);
    // Scales what is drawn after it, until the pass ends, around a point on the screen.
    static void ScaleAroundPivot(Vector2 scale, Vector2 pivot);
    static const std::vector<GUIControl>& controls();

    // A player's input, taken by the next pass.
    static void ClickButton(std::string textOrStyle);
    static void MoveSlider(int32_t index, float value);
};

}  // namespace engine
