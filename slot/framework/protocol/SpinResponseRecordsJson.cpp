/*
 * Generates the mapping code for the spin reply records in one place, and instantiates the reading
 * of a whole result or reply from JSON text.
 */
#include "slot/framework/protocol/SpinResponseRecords.h"

#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/protocol/RecordText.h"

#include <string_view>

namespace Korvane::Protocol {

// Takes only the type, as the members are listed in the header. Each record declared there needs
// its own entry here.
TEXT_RECORD_MAPPING(RoundInfo)
TEXT_RECORD_MAPPING(DisplayInfo)
TEXT_RECORD_MAPPING(DisplayLogicInfo)
TEXT_RECORD_MAPPING(LinkDisplayInfo)
TEXT_RECORD_MAPPING(LineResult)
TEXT_RECORD_MAPPING(LineGameResult)
TEXT_RECORD_MAPPING(WaysResult)
TEXT_RECORD_MAPPING(WayGameResult)
TEXT_RECORD_MAPPING(SpecialFeatureResult)
TEXT_RECORD_MAPPING(BonusGameResult)
TEXT_RECORD_MAPPING(ExtendInfoForBaseGameResult)
TEXT_RECORD_MAPPING(ExtendInfoForFreeGameResult)
TEXT_RECORD_MAPPING(JPMiniGameResult)
TEXT_RECORD_MAPPING(BaseGameResult)
TEXT_RECORD_MAPPING(OneRoundResult)
TEXT_RECORD_MAPPING(FreeGameOneRoundResult)
TEXT_RECORD_MAPPING(FreeGameResult)
TEXT_RECORD_MAPPING(LinkGameOneRoundResult)
TEXT_RECORD_MAPPING(LinkGameResult)
TEXT_RECORD_MAPPING(SpinResult)
TEXT_RECORD_MAPPING(SpinResponseEntity)

template SpinResult FromJsonText<SpinResult>(std::string_view text);
// Only SpinResult and SpinResponseEntity are instantiated as roots; the other records are read as
// members of these.
template SpinResponseEntity FromJsonText<SpinResponseEntity>(std::string_view text);

}  // namespace Korvane::Protocol
