/*
 * Binds the shared card's whole-card id (Blackout, 15) and its squeeze test to Tovenar's own enum
 * and constants.
 */
#include "bingo/tovenar/model/PBCard.h"

#include "bingo/tovenar/model/PatternBingoDefine.h"

namespace RIZori::Tovenar {

int32_t PBCard::BlackoutID() const { return static_cast<int32_t>(EnumPatternID::Blackout); }

bool PBCard::IsSqueezePattern(int32_t iPatternID) const { return PatternBingoDefine::IsSqueezePattern(iPatternID); }

}  // namespace RIZori::Tovenar
