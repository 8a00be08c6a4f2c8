#include "slot/framework/ui/HelpBigWinItem.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void HelpBigWinItem::SetMultiple(const std::string& text) {
    if (multipleText) multipleText->SetText(text);
}

void HelpBigWinItem::SetThisMonthNumber(const std::string& text) {
    if (thisMonthNumberText) thisMonthNumberText->SetText(text);
}

void HelpBigWinItem::SetLastMonthNumber(const std::string& text) {
    if (lastMonthNumberText) lastMonthNumberText->SetText(text);
}

void HelpBigWinItem::SetMultipleColor(engine::Color color) {
    if (multipleText) multipleText->SetColor(color);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HelpBigWinItem, "Korvane.Slot.HelpBigWinItem") {
    using Korvane::Slot::HelpBigWinItem;
    type.Base<engine::Behaviour>()
        .Field("multipleText", &HelpBigWinItem::multipleText)
        .Field("thisMonthNumberText", &HelpBigWinItem::thisMonthNumberText)
        .Field("lastMonthNumberText", &HelpBigWinItem::lastMonthNumberText);
}
