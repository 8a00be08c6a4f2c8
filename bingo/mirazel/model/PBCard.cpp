/*
 * Ties the shared card to this table's ids: blackout is pattern 16, and PatternBingoDefine settles
 * which patterns squeeze.
 */
#include "bingo/mirazel/model/PBCard.h"

#include "bingo/mirazel/model/PatternBingoDefine.h"

namespace RIZori::Mirazel {

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::BingoBingo); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

}  // namespace RIZori::Mirazel
