#pragma once

#include "slot/framework/win/SymbolHitParseCmd.h"

namespace Korvane::Slot {

// The landing plan for titles whose every cell is a reel of its own: the sounds are kept per cell
// (cell x + y x reels), and a chain that can no longer reach its cancel threshold stops early.
class SymbolHitParseCmd_20Reel : public SymbolHitParseCmd {
public:
    void ParseHitSound(const SymbolHitSetting& setting, int32_t x, int32_t y) override;
};

}  // namespace Korvane::Slot
