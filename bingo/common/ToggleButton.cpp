/*
 * Turns a button into one option of a group. A click changes no look itself: it sends msg to the
 * controller as "ToggleClicked", and the look follows when a message comes back through Toggle.
 */
#include "bingo/common/ToggleButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::ToggleButton, "Korvane.Bingo.Common.ToggleButton") {
    using C = Korvane::Bingo::Common::ToggleButton;
    type.Base<Korvane::Bingo::Common::SymbolButton>()
        .Field("groupID", &C::groupID)
        .Field("mouseDownMat", &C::mouseDownMat)
        .Method("Toggle", &C::Toggle);
}

namespace Korvane::Bingo::Common {

void ToggleButton::SetUp() {
    msg = std::make_shared<ToggleButtonMessageStruct>(groupID, message);
    SymbolButton::SetUp();
}

void ToggleButton::Start() {
    if (mouseDownMat) mouseDownPos = mouseDownMat->GetTextureOffset("_MainTex");
}

void ToggleButton::OnMouseUpAsButton() {
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ToggleClicked", Any(msg), SendMessageOptions::DontRequireReceiver);
    if (AudioSource* audio = GetComponent<AudioSource>(); audio && audio->clip())
        AudioSource::PlayClipAtPoint(audio->clip(), Vector3::zero());
}

void ToggleButton::Toggle(const std::shared_ptr<ToggleButtonMessageStruct>& m) {
    if (!m || m->groupID != groupID) return;
    // Compares pointers, not contents, so two toggles with equal groupID and message still stay
    // apart. The controller must therefore pass on the very object it received; an equal copy
    // would give the whole group the normal look.
    if (m == msg)
        PressedLook();
    else
        NormalLook();
}

}  // namespace Korvane::Bingo::Common
