#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvane::Slot {

// One row of the machine page's big-win table: a multiple and its wins this month and last.
class HelpBigWinItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> multipleText;
    engine::Ref<engine::Text> thisMonthNumberText;
    engine::Ref<engine::Text> lastMonthNumberText;

    HelpBigWinItem() = default;
    HelpBigWinItem(const HelpBigWinItem&) = default;

    void SetMultiple(const std::string& text);
    void SetThisMonthNumber(const std::string& text);
    void SetLastMonthNumber(const std::string& text);
    void SetMultipleColor(engine::Color color);
};

}  // namespace Korvane::Slot
