/*
 * Holds what pop-up buttons share: stopping the menu animation at start, turning an outside touch
 * into a click while the menu is open, and sending entry choices to the controller.
 */
#include "bingo/common/PopupButtonBase.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::PopupButtonBase, "Korvane.Bingo.Common.PopupButtonBase") {
    using C = Korvane::Bingo::Common::PopupButtonBase;
    type.Base<Korvane::Bingo::Common::SymbolButton>()
        .Field("subButtonsRoot", &C::subButtonsRoot)
        .Method("ChildEnter", &C::ChildEnter)
        .Method("Opened", &C::Opened)
        .Method("Closed", &C::Closed);
}

namespace Korvane::Bingo::Common {

void PopupButtonBase::Start() {
    if (Animation* root = subButtonsRoot.Get()) root->Stop();  // the menu starts closed
}

void PopupButtonBase::LateUpdate() {
    // Opened sets open, so presses before that are ignored here; mouseEnter leaves presses on an
    // entry to that entry.
    if (open && !mouseEnter && Input::GetButtonDown("Fire1")) Click();
}

void PopupButtonBase::ReportChoice(ButtonMessage choice) {
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonClicked", Any(PopupButtonMessageStruct(message, choice)),
                                SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Common
