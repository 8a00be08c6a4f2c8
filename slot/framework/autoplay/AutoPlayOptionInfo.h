#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>

namespace Korvane::Slot {

// The player's auto-play options, stored under the record's full name; a record never stored has
// every flag off and every number 0, so no stop rule applies until the player sets one.
struct AutoPlayOptionInfo {
    bool isSpeedUp = false;
    bool isHanging = false;
    bool stopWhenSpinTimes = false;
    bool stopWhenWinMultipleOver = false;
    bool stopWhenCreditLess = false;
    bool stopWhenCreditUnder = false;
    bool stopWhenBonusTrigger = false;
    bool stopWhenJPTrigger = false;
    bool isAutoTimesOn = false;
    int32_t autoTimes = 0;
    int64_t creditLessLimit = 0;
    int64_t creditUnderLimit = 0;
    // 0 or below: any round that wins something.
    int32_t winMultipleLimit = 0;
    bool hasSetupCreditLessLimit = false;
    bool hasSetupCreditUnderLimit = false;

    bool operator==(const AutoPlayOptionInfo&) const = default;
};
LOBBY_RECORD_DECL(AutoPlayOptionInfo)

}  // namespace Korvane::Slot
