#pragma once

#include "engine/runtime/OrderedMap.h"

#include <cstdint>

// The pop-ups the player asked not to see again today, stored as JSON under
// "PopPanelHideListKey"; only the day of the month is compared.
struct TodayDontShowHandler {
    engine::OrderedMap<int32_t, bool> PopHideList;
    int32_t DateFlag = 0;
};
