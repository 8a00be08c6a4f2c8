#pragma once

#include "bingo/common/PopupButtonBase.h"
#include "bingo/common/PopupSubButtonBase.h"

namespace Korvane::Bingo::Common {

// The information button: a release opens the app's help panel; it owns a menu of entries whose
// choices it reports to its controller as {its message, the entry's}.
class PopupButton : public PopupButtonBase {
public:
    // The title's rules for the button.
    struct Rules {
        // The button sounds when its release opens the help, and a click only changes its look;
        // without it the click sounds and the release is silent.
        bool soundOnRelease = false;
        // The release clicks first (its sound and its report), then opens the help and sounds
        // again; a click also reports the button's message to its controller.
        bool releaseClicks = false;
        // A click hands the button's sound up to the panel and reports the button's own message,
        // and a release clicks before it opens the help.
        bool clickReportsToPanel = false;
        // The release opens the title's help itself (its controller's "OpenHelp"), and the
        // menu's entries report nothing to the controller.
        bool opensHelpItself = false;
    };

    engine::Ref<engine::GameObject> GameHelpView;
    Rules rules;

    PopupButton() = default;
    PopupButton(const PopupButton& other)
        : PopupButtonBase(other), GameHelpView(other.GameHelpView), rules(other.rules) {}

    void OnMouseUpAsButton() override;
    void Click() override;
    // An entry's choice.
    void ButtonClicked(ButtonMessage m);
    void ClickWithoutClose();
    void ClickHelpButton();
    void TurnCollider(bool enable) { (void)enable; }
};

// An entry of a pop-up menu: its click goes to the pop-up button that owns it.
class SymbolPopupSubButton : public PopupSubButtonBase {
public:
    void Click() override;
};

}  // namespace Korvane::Bingo::Common
