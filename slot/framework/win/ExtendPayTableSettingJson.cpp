/*
 * Defines the JSON record mapping for the two fields of ExtendPayTableSetting.
 */
#include "slot/framework/win/ExtendPayTableSetting.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot {

LOBBY_RECORD(ExtendPayTableSetting, countPayTableMultiple, countSymboId)
}  // namespace Korvane::Slot

