/*
 * Routes a menu entry's events to the transform in buttonParent: entering and leaving send
 * "ChildEnter" with true or false, and ReportToParent sends the entry's message as
 * "ButtonClicked". With no buttonParent set, nothing is sent, and a parent without a handler is no
 * error.
 */
#include "bingo/common/PopupSubButtonBase.h"

#include "bingo/common/PopupButton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::PopupSubButtonBase, "Korvane.Bingo.Common.PopupSubButtonBase") {
    using C = Korvane::Bingo::Common::PopupSubButtonBase;
    type.Base<Korvane::Bingo::Common::SymbolButton>()
        .Field("buttonParent", &C::buttonParent)
        .Field("leaveOnlyTellsOwner", &C::leaveOnlyTellsOwner)
        .Method("OnMouseEnter", &C::OnMouseEnter);
}

namespace Korvane::Bingo::Common {

// Through the base release, so a tap that also ends as a plain release clicks once.
void PopupSubButtonBase::OnMouseUpAsButton() { BaseReleaseOver(); }

void PopupSubButtonBase::ReportToParent() {
    NormalLook();
    // An entry that itself carries a PopupButton only resets its look here and reports nothing.
    if (!GetComponent<PopupButton>())
        if (Transform* parent = buttonParent.Get())
            parent->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
}

void PopupSubButtonBase::OnMouseEnter() {
    if (Transform* parent = buttonParent.Get())
        parent->SendMessage("ChildEnter", Any(true), SendMessageOptions::DontRequireReceiver);
}

void PopupSubButtonBase::OnMouseExit() {
    // With the flag set and LongPressTime at 1, a held press that slides off after 0.4 s still
    // completes 0.6 s later unless released.
    if (!leaveOnlyTellsOwner) SymbolButton::OnMouseExit();
    if (Transform* parent = buttonParent.Get())
        parent->SendMessage("ChildEnter", Any(false), SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Common
