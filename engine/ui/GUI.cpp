/*
 * Runs the immediate-mode GUI once a frame and records what was drawn. The module registered at
 * startup calls RunPass, which resets the shared state, takes the waiting input and lets
 * Lifecycle::RunGUI call back into the drawing methods. These append to the draw and control
 * lists, and buttons and sliders look up their answer in the input taken for this pass.
 */
#include "engine/ui/GUI.h"

#include "engine/loop/Engine.h"
#include "engine/object/Lifecycle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <utility>

ENGINE_ENUM(engine::ScaleMode, "engine.ScaleMode", {{0, "StretchToFill"}, {1, "ScaleAndCrop"}, {2, "ScaleToFit"}});

namespace engine {

namespace {

struct GUIState {
    std::vector<GUIDraw> draws;  // cleared, not freed, between passes
    std::vector<GUIControl> controls;
    int32_t depth = 0;
    bool inPass = false;
    bool enabled = true;
    Vector2 scale{1, 1};
    Vector2 pivot;
    int32_t slidersDrawn = 0;
    // Input waiting for the next pass, and the input that pass takes.
    std::vector<std::string> clicks, passClicks;
    std::vector<std::pair<int32_t, float>> moves, passMoves;
};

GUIState& State() {
    // Allocated and never deleted, so the state stays usable while other statics are destroyed at
    // exit.
    static GUIState* state = new GUIState();
    return *state;
}

void RunPass() {
    GUIState& state = State();
    state.draws.clear();
    state.controls.clear();
    state.depth = 0;
    state.enabled = true;
    state.scale = {1, 1};
    state.pivot = {};
    state.slidersDrawn = 0;
    // The swap separates this pass's input from new input: a click sent from inside OnGUI lands in
    // `clicks` and waits for the next pass.
    state.passClicks.swap(state.clicks);
    state.clicks.clear();
    state.passMoves.swap(state.moves);
    state.moves.clear();
    state.inPass = true;
    Lifecycle::RunGUI();
    state.inPass = false;
    // Input that no control took is dropped here and does not carry over to a later pass.
    state.passClicks.clear();
    state.passMoves.clear();
}

// The pivot stays in place and distances from it are scaled: with pivot x 100 and scale 2, a
// rectangle at x 110, 30 wide, moves to 120 and becomes 60 wide.
Rect Scaled(const GUIState& state, const Rect& r) {
    return Rect{state.pivot.x + (r.x - state.pivot.x) * state.scale.x,
                state.pivot.y + (r.y - state.pivot.y) * state.scale.y, r.width * state.scale.x,
                r.height * state.scale.y};
}

// Records the control; null outside the pass.
GUIControl* Add(GUIControl::Kind kind, const Rect& position, std::string_view text, std::string_view style) {
    GUIState& state = State();
    if (!state.inPass) {
        Log::Error("GUI", "a control drawn outside the GUI pass");
        return nullptr;
    }
    state.controls.push_back(GUIControl{kind, Scaled(state, position), std::string(text), std::string(style), 0,
                                        state.enabled, state.depth});
    // Points into the vector, so it holds only until the next control is added.
    return &state.controls.back();
}

// The initialiser registers the module before main's work begins; the last entry puts the whole
// state back to its defaults.
[[maybe_unused]] const bool kGUIModule = [] {
    Engine::AddModule({"GUI", FramePhase::AfterLateUpdate, RunPass, [] { State() = GUIState{}; }});
    return true;
}();

}  // namespace

int32_t GUI::depth() { return State().depth; }
void GUI::SetDepth(int32_t depth) { State().depth = depth; }

void GUI::DrawTexture(const Rect& position, std::shared_ptr<Texture2D> texture, ScaleMode scaleMode, bool alphaBlend) {
    GUIState& state = State();
    if (!state.inPass) {
        Log::Error("GUI", "DrawTexture called outside the GUI pass");
        return;
    }
    if (!texture) return;
    state.draws.push_back(GUIDraw{Scaled(state, position), std::move(texture), scaleMode, alphaBlend, state.depth});
}

const std::vector<GUIDraw>& GUI::draws() { return State().draws; }

void GUI::Box(const Rect& position, std::string_view text, std::string_view style) {
    Add(GUIControl::Kind::Box, position, text, style);
}

void GUI::Label(const Rect& position, std::string_view text, std::string_view style) {
    Add(GUIControl::Kind::Label, position, text, style);
}

bool GUI::Button(const Rect& position, std::string_view text, std::string_view style) {
    GUIControl* control = Add(GUIControl::Kind::Button, position, text, style);
    // A disabled button leaves the click in the list, where an enabled one of the same name drawn
    // later can still take it.
    if (!control || !control->enabled) return false;
    auto& clicks = State().passClicks;
    const std::string_view name = text.empty() ? style : text;
    const auto click = std::find(clicks.begin(), clicks.end(), name);
    if (click == clicks.end()) return false;
    clicks.erase(click);  // one click, one answer
    return true;
}

float GUI::HorizontalSlider(const Rect& position, float value, float left, float right) {
    GUIControl* control = Add(GUIControl::Kind::HorizontalSlider, position, {}, {});
    if (!control) return value;
    GUIState& state = State();
    // Counted even when disabled, so switching one slider off does not shift the numbers of those
    // after it.
    const int32_t index = state.slidersDrawn++;
    if (control->enabled)
        for (const auto& [at, moved] : state.passMoves)
            if (at == index) value = moved;
    // The ends may come in either order: with left 10 and right 0, a value of 12 is held to 10.
    const float lo = std::min(left, right), hi = std::max(left, right);
    control->value = std::clamp(value, lo, hi);
    return control->value;
}

bool GUI::enabled() { return State().enabled; }
void GUI::SetEnabled(bool enabled) { State().enabled = enabled; }

// Replaces the previous scale and pivot; two calls do not multiply.
void GUI::ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
    State().scale = scale;
    State().pivot = pivot;
}

const std::vector<GUIControl>& GUI::controls() { return State().controls; }

void GUI::ClickButton(std::string textOrStyle) { State().clicks.push_back(std::move(textOrStyle)); }
void GUI::MoveSlider(int32_t index, float value) { State().moves.emplace_back(index, value); }
bool GUI::inPass() { return State().inPass; }

}  // namespace engine
