/*
 * Switches the look of everything under `Groups` when the button's selection state changes. Awake
 * builds the disabled materials once, and DoStateTransition then picks Normal, Presse or Disable.
 * Disable puts those materials on the graphics and turns the shadows off; Normal undoes both.
 */
#include "ui/widgets/ButtonEx2.h"

#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(ButtonEx2::AnimationControl, "ButtonEx2.AnimationControl") {
    type.Field("ImageDisableMaterial", &ButtonEx2::AnimationControl::ImageDisableMaterial)
        .Field("TextDisableMaterial", &ButtonEx2::AnimationControl::TextDisableMaterial);
}
ENGINE_TYPE(ButtonEx2, "ButtonEx2") {
    type.Base<ButtonEx>()
        .Field("isNormal", &ButtonEx2::isNormal)
        .Field("isHighlight", &ButtonEx2::isHighlight)
        .Field("isPresse", &ButtonEx2::isPresse)
        .Field("isDisable", &ButtonEx2::isDisable)
        .Field("Groups", &ButtonEx2::Groups)
        .Field("Control", &ButtonEx2::Control);
}

namespace {

// The initialiser runs with the file's other static data and registers the nested struct as a
// record. The bool exists only to give that call a place to run.
[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<ButtonEx2::AnimationControl>();
    return true;
}();

}  // namespace

// Takes only the shader from each source material, looked up by name, so other settings of the
// source are not carried over. A source that is not set leaves its New material as it was, which
// is null at first.
void ButtonEx2::AnimationControl::BindShader() {
    if (ImageDisableMaterial)
        NewImageDisableMaterial = std::make_shared<Material>(
            Shader::Find(ImageDisableMaterial->shader() ? ImageDisableMaterial->shader()->name : ""));
    if (TextDisableMaterial)
        NewTextDisableMaterial = std::make_shared<Material>(
            Shader::Find(TextDisableMaterial->shader() ? TextDisableMaterial->shader()->name : ""));
}

void ButtonEx2::Awake() {
    ButtonEx::Awake();
    // Must run before the disabled materials are needed; until then Disable would assign null
    // ones.
    Control.BindShader();
}

void ButtonEx2::Normal() {
    GameObject* groups = Groups.Get();
    if (!groups) return;
    // A null material drops the disabled one. Passing true takes in inactive children too, so
    // parts shown later already look right.
    for (Graphic* graphic : groups->GetComponentsInChildren<Graphic>(true)) graphic->SetMaterial(nullptr);
    for (Shadow* shadow : groups->GetComponentsInChildren<Shadow>(true)) shadow->SetEnabled(true);
}

void ButtonEx2::Disable() {
    GameObject* groups = Groups.Get();
    if (!groups) return;
    // Text is a Graphic as well, so one pass covers both kinds and the cast decides which material
    // a part gets.
    for (Graphic* graphic : groups->GetComponentsInChildren<Graphic>(true))
        graphic->SetMaterial(dynamic_cast<Text*>(graphic) ? Control.NewTextDisableMaterial
                                                          : Control.NewImageDisableMaterial);
    for (Shadow* shadow : groups->GetComponentsInChildren<Shadow>(true)) shadow->SetEnabled(false);
}

void ButtonEx2::DoStateTransition(SelectionState state, bool instant) {
    // The base class makes its own transition first, and the materials and shadows are set after
    // it.
    ButtonEx::DoStateTransition(state, instant);
    switch (state) {
        case SelectionState::Normal:
        case SelectionState::Highlighted: Normal(); break;
        case SelectionState::Pressed: Presse(); break;
        case SelectionState::Disabled: Disable(); break;
    }
}
