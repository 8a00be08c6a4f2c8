#include "engine/ui/GUI.h"

#include "engine/loop/Engine.h"
#include "engine/object/Lifecycle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

ENGINE_ENUM(engine::ScaleMode, "engine.ScaleMode", {{0, "StretchToFill"}, {1, "ScaleAndCrop"}, {2, "ScaleToFit"}});

namespace engine {

namespace {

struct GUIState {
    std::vector<GUIDraw> draws;  // cleared, not freed, between passes
    int32_t depth = 0;
    bool inPass = false;
};

GUIState& State() {
    static GUIState* state = new GUIState();
    return *state;
}

void RunPass() {
    GUIState& state = State();
    state.draws.clear();
    state.depth = 0;
    state.inPass = true;
    Lifecycle::RunGUI();
    state.inPass = false;
}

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
    state.draws.push_back(GUIDraw{position, std::move(texture), scaleMode, alphaBlend, state.depth});
}

const std::vector<GUIDraw>& GUI::draws() { return State().draws; }
bool GUI::inPass() { return State().inPass; }

}  // namespace engine
