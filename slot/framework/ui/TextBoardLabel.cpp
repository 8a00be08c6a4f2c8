/*
 * Writes a value to a text mesh either as plain text or as a row of sprite tags, and reads it
 * back. useSprite must stay the same between writing and reading, since it decides how the stored
 * text is understood.
 */
#include "slot/framework/ui/TextBoardLabel.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CustomizedNumberSetting.h"

namespace Korvane::Slot {

void TextBoardLabel::Settext(const std::string& value) {
    if (tmpLabel) tmpLabel->text = useSprite ? ChangeToSprite(value) : value;
}

std::string TextBoardLabel::text() const {
    if (!tmpLabel) return {};
    if (!useSprite) return tmpLabel->text;
    // Keeps only the digits of the tagged text, so separators are lost: 1,250 reads back as 1250.
    std::string digits;
    for (char c : tmpLabel->text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::string TextBoardLabel::ChangeToSprite(std::string_view num) {
    std::string tags;
    // The loop has no step of its own: NextNumberKey moves pos past the characters it takes.
    for (size_t pos = 0; pos < num.size();) {
        tags += "<sprite name=\"";
        tags += NextNumberKey(num, pos);
        tags += "\">";
    }
    return tags;
}

void TextBoardLabel::Reset() {
    if (!tmpLabel) tmpLabel = GetComponent<engine::TextMesh>();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::IBoardLabel, "Korvane.Slot.IBoardLabel") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(Korvane::Slot::TextBoardLabel, "Korvane.Slot.TextBoardLabel") {
    using Korvane::Slot::TextBoardLabel;
    type.Base<Korvane::Slot::IBoardLabel>()
        .Field("tmpLabel", &TextBoardLabel::tmpLabel)
        .Field("useSprite", &TextBoardLabel::useSprite);
}
