#pragma once

#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/views/IPopupButton.h"
#include "engine/anim/Animation.h"

namespace Korvane::Bingo::Common {

// A button that owns a pop-up menu of entries: it keeps whether the menu is open, whether a touch
// rests on one of its entries, and closes the menu on a touch anywhere else. An entry's choice is
// reported to the controller as {the button's message, the entry's}.
class PopupButtonBase : public SymbolButton, public Client::IPopupButton {
public:
    engine::Ref<engine::Animation> subButtonsRoot;
    bool open = false;
    bool m_bIsOpen = false;
    bool mouseEnter = false;
    ButtonMessage lastSubButton = ButtonMessage::SubButton1;

    bool bIsOpen() const override { return m_bIsOpen; }
    void ChildEnter(bool entered) { mouseEnter = entered; }
    void Opened() { open = true; }
    void Closed() { open = false; }

protected:
    PopupButtonBase() = default;
    // A copy takes the menu it opens, closed.
    PopupButtonBase(const PopupButtonBase& other) : SymbolButton(other), subButtonsRoot(other.subButtonsRoot) {}

    void Start() override;
    void LateUpdate() override;
    void ReportChoice(ButtonMessage choice);
};

}  // namespace Korvane::Bingo::Common
