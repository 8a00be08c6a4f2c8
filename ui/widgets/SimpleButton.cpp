/*
 * Draws a button's state by changing materials, shadows and scale on everything below its "Groups"
 * child. Awake collects those components once through ReBind, and each state change then goes
 * through DoStateTransition to a small state method and on to Look.
 */
#include "ui/widgets/SimpleButton.h"

#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <stdexcept>

using namespace engine;

ENGINE_TYPE(SimpleButton::Settings, "SimpleButton.Settings") {
    type.Field("ImageDisableMaterial", &SimpleButton::Settings::ImageDisableMaterial)
        .Field("TextDisableMaterial", &SimpleButton::Settings::TextDisableMaterial);
}
ENGINE_TYPE(SimpleButton, "SimpleButton") { type.Base<ButtonEx>().Field("Setting", &SimpleButton::Setting); }

namespace {

[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<SimpleButton::Settings>();
    return true;
}();

}  // namespace

void SimpleButton::Awake() {
    ButtonEx::Awake();
    // Turns the built-in transition off, so that the look is left to the state methods below.
    SetTransition(Transition::None);
    ReBind();
}

// The lists are emptied first, so it can be called again after children of "Groups" were added or
// replaced; without that, new components keep their old look.
void SimpleButton::ReBind() {
    Transform* groups = transform()->Find("Groups");
    if (!groups) throw std::logic_error("Button : " + gameObject()->name() + " Not Find Groups");
    _groups = groups;
    _graphics.clear();
    _texts.clear();
    _shadows.clear();
    for (Graphic* graphic : groups->gameObject()->GetComponentsInChildren<Graphic>(true)) {
        // Text is itself a Graphic, so it is sorted out here to receive its own disabled material
        // rather than the image one.
        if (auto* text = dynamic_cast<Text*>(graphic))
            _texts.emplace_back(text);
        else
            _graphics.emplace_back(graphic);
    }
    for (Shadow* shadow : groups->gameObject()->GetComponentsInChildren<Shadow>(true)) _shadows.emplace_back(shadow);
}

void SimpleButton::Look(const std::shared_ptr<Material>& image, const std::shared_ptr<Material>& text, bool shadows,
                        float scale) {
    // Until ReBind has succeeded there is no group, and a state change draws nothing.
    Transform* groups = _groups.Get();
    if (!groups) return;
    for (Ref<Graphic>& g : _graphics)
        if (Graphic* live = g.Get()) live->SetMaterial(image);
    for (Ref<Text>& t : _texts)
        if (Text* live = t.Get()) live->SetMaterial(text);
    for (Ref<Shadow>& s : _shadows)
        if (Shadow* live = s.Get()) live->SetEnabled(shadows);
    // The scale is set, not multiplied, so repeated presses stay at 1.1 and Normal() returns to
    // exactly 1.
    groups->SetLocalScale({scale, scale, 1});
}

void SimpleButton::Normal() { Look(nullptr, nullptr, true, 1); }
void SimpleButton::Presse() { Look(nullptr, nullptr, true, 1.1f); }
void SimpleButton::Disable() { Look(Setting.ImageDisableMaterial, Setting.TextDisableMaterial, false, 1); }

void SimpleButton::DoStateTransition(SelectionState state, bool instant) {
    ButtonEx::DoStateTransition(state, instant);
    switch (state) {
        case SelectionState::Normal: Normal(); break;
        case SelectionState::Highlighted: Normal(); break;
        case SelectionState::Pressed: Presse(); break;
        case SelectionState::Disabled: Disable(); break;
    }
}
