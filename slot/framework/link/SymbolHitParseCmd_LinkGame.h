#pragma once

#include "slot/framework/win/SymbolHitParseCmd.h"

namespace Korvane::Slot {

// The landing-hit parse of a game with the feature: every cell of a later reel can hold a value
// symbol, so a value symbol's hit animation is cancelled only when even all of them cannot reach
// the count.
class SymbolHitParseCmd_LinkGame : public SymbolHitParseCmd {
public:
    void ParseExtraSetting(const SymbolHitSetting& setting, int32_t x) override;
};

}  // namespace Korvane::Slot
