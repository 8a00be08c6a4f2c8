/*
 * Lists the option record's fields for its mapping; a field added to the struct must be added here
 * too, or the mapping leaves it out.
 */
#include "slot/framework/autoplay/AutoPlayOptionInfo.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot {

LOBBY_RECORD(AutoPlayOptionInfo, isSpeedUp, isHanging, stopWhenSpinTimes, stopWhenWinMultipleOver, stopWhenCreditLess,
             stopWhenCreditUnder, stopWhenBonusTrigger, stopWhenJPTrigger, isAutoTimesOn, autoTimes, creditLessLimit,
             creditUnderLimit, winMultipleLimit, hasSetupCreditLessLimit, hasSetupCreditUnderLimit)
}  // namespace Korvane::Slot

