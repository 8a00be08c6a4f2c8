/*
 * Answers the shared card's questions about blackout and squeezing from Fennick's pattern ids and
 * title constants.
 */
#include "bingo/fennick/model/PBCard.h"

#include "bingo/fennick/model/PatternBingoDefine.h"

namespace RIZori::Fennick {

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::Blackout); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

}  // namespace RIZori::Fennick
