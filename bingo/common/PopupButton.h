#pragma once

#include "bingo/common/SymbolButton.h"
#include "engine/anim/Animation.h"

namespace Korvane::Bingo::Common {

// The information button: a release opens the app's help panel; it owns a menu of entries whose
// choices it reports to its controller as {its message, the entry's}.
class PopupButton : public SymbolButton {
public:
    engine::Ref<engine::Animation> subButtonsRoot;
    bool open = false;
    bool m_bIsOpen = false;
    bool mouseEnter = false;
    ButtonMessage lastSubButton = ButtonMessage::SubButton1;
    engine::Ref<engine::GameObject> GameHelpView;

    PopupButton() = default;
    PopupButton(const PopupButton& other)
        : SymbolButton(other), subButtonsRoot(other.subButtonsRoot), GameHelpView(other.GameHelpView) {}

    bool bIsOpen() const { return m_bIsOpen; }
    void OnMouseUpAsButton() override;
    void Click() override;
    // An entry's choice.
    void ButtonClicked(ButtonMessage m);
    void ClickWithoutClose();
    void ClickHelpButton();
    void ChildEnter(bool entered) { mouseEnter = entered; }
    void Opened() { open = true; }
    void Closed() { open = false; }
    void TurnCollider(bool enable) { (void)enable; }

protected:
    void Start() override;
    void LateUpdate() override;
};

// An entry of a pop-up menu: its click goes to the pop-up button that owns it.
class SymbolPopupSubButton : public SymbolButton {
public:
    engine::Ref<engine::Transform> buttonParent;

    SymbolPopupSubButton() = default;
    SymbolPopupSubButton(const SymbolPopupSubButton& other) : SymbolButton(other), buttonParent(other.buttonParent) {}

    void OnMouseUpAsButton() override;
    void Click() override;
    void OnMouseEnter();
    void OnMouseExit() override;

protected:
    void Update() override {}
};

}  // namespace Korvane::Bingo::Common
