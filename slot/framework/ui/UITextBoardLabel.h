#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/ui/IBoardLabel.h"

#include <string>

namespace Korvane::Slot {

// A board label on the screen overlay.
class UITextBoardLabel : public IBoardLabel {
public:
    engine::Ref<engine::Text> tmpLabel;

    UITextBoardLabel() = default;
    UITextBoardLabel(const UITextBoardLabel&) = default;

    void Settext(const std::string& value) override {
        if (tmpLabel) tmpLabel->SetText(value);
    }
    std::string text() const override { return tmpLabel ? tmpLabel->text() : std::string(); }
    // Takes the label on the same object when none is set.
    void Reset() {
        if (!tmpLabel) tmpLabel = GetComponent<engine::Text>();
    }
};

}  // namespace Korvane::Slot
