#pragma once

#include "core/ISetting.h"
#include "engine/object/Ref.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/win/GameType.h"
#include "slot/framework/win/LuckyWinSetting.h"

#include <string>
#include <vector>

namespace Korvane::Slot {

// Stored in setting assets: do not renumber.
enum class LuckyWinType { Count = 0, Odds = 1 };

// A title's near-win rules, with the per-reel anticipation effects and sounds.
class LuckyWinSettingCollection : public ISetting {
public:
    GameType gameType = GameType::LineGame;
    LuckyWinType luckyWinType = LuckyWinType::Count;
    std::vector<LuckyWinSetting> luckyWinSetting;
    std::vector<engine::Ref<SymbolView>> reelEffects_Prefab;  // per reel; may be empty or hold gaps
    std::vector<std::string> hitSound;                        // per reel
    std::vector<std::string> slowMotionSound;                 // per reel
    std::vector<engine::Ref<SymbolView>> reelEffects_Pool;    // the effect instances, made at run time
    std::string reelEffectAnimationName = "SpeedUp";

    LuckyWinSettingCollection() = default;
    LuckyWinSettingCollection(const LuckyWinSettingCollection&) = default;
};

}  // namespace Korvane::Slot
