#pragma once

#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/ui/IBoardLabel.h"

#include <string>
#include <string_view>

namespace Korvane::Slot {

// A board label in the world. With useSprite each character is drawn from the label's sprite
// asset (one sprite named after each digit and separator), and reading it gives the digits back.
class TextBoardLabel : public IBoardLabel {
public:
    engine::Ref<engine::TextMesh> tmpLabel;
    bool useSprite = false;

    TextBoardLabel() = default;
    TextBoardLabel(const TextBoardLabel&) = default;

    void Settext(const std::string& value) override;
    std::string text() const override;

    // One sprite tag per character: 1,250 -> the sprites 1 , 2 5 0.
    static std::string ChangeToSprite(std::string_view num);
    // Takes the label on the same object when none is set.
    void Reset();
};

}  // namespace Korvane::Slot
