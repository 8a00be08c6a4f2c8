/*
 * Defines the record mapping for the three fields of MixGroupSetting.
 */
#include "slot/framework/win/MixGroupSetting.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot {

LOBBY_RECORD(MixGroupSetting, count, symbol, payTable)
}  // namespace Korvane::Slot
