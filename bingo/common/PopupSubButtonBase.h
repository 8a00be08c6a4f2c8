#pragma once

#include "bingo/common/SymbolButton.h"

namespace Korvane::Bingo::Common {

// An entry of a pop-up menu: its click goes to the pop-up button that owns it, and a touch resting
// on it tells that button so.
class PopupSubButtonBase : public SymbolButton {
public:
    engine::Ref<engine::Transform> buttonParent;
    // A touch sliding off the entry only tells the owning button: the press, its look and its
    // long-press time go on until the release.
    bool leaveOnlyTellsOwner = false;

    void OnMouseUpAsButton() override;
    void OnMouseEnter();
    void OnMouseExit() override;

protected:
    PopupSubButtonBase() = default;
    PopupSubButtonBase(const PopupSubButtonBase& other) = default;

    void Update() override {}
    // The first half of a click: the entry's look, and its message to the owning pop-up button.
    void ReportToParent();
};

}  // namespace Korvane::Bingo::Common
