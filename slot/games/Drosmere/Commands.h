#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/flows/FreeInitFlowCmd.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/win/LuckyWinParserCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Drosmere {

// The free game's start: the framework's, with the wilds' multipliers of the first round's reel
// table loaded and shown before the free strips go on the reels.
class FreeInitCmd_Drosmere : public FreeInitFlowCmd {
public:
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected

    void SetupFreeDefaultStrip(int32_t roundIndex) override;
};

// Starts the logos' pulse with the round, then reads the round's record once its data are
// loaded. A record that cannot be read is logged and the round keeps the multipliers it had.
class WinParse_ExtendInfoCmd_Drosmere : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                 // injected
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnSpinDataSetup();
};

// After the scatter: a winning line through a middle-reel wild below the top plays the card
// feature and waits for its end; otherwise the logos stop and the board shows the record.
class AfterScatterCmd_Drosmere : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void CompleteSelectCard();
};

// Before the wins are shown: their symbol ids become the ids of their win animations.
class MixSymbolParserCmd_Drosmere : public ICommand {
public:
    static constexpr int32_t MIXED_WIN = 1000;  // win symbols from here on are mixed-symbol wins
    static constexpr int32_t MIXED_SYMBOL = 15;
    static constexpr int32_t MIXED_SYMBOL_2 = 16;
    static constexpr int32_t THIRD_SYMBOL_0 = 7;
    static constexpr int32_t WILD_WIN_OFFSET = 16;  // wild 1, 2, 3 win as 17, 18, 19
    static constexpr const char* RESPIN_TRIGGER = Protocol::SpecialHitInfo::reSpin_01;

    std::shared_ptr<WinProxy> winProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

// The framework's near-win parser whose line check also asks for a strong enough wild on the
// middle reel.
class LuckyWinParserCmd_Drosmere : public LuckyWinParserCmd {
public:
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected

    bool CheckSymbolOdds_LineGame(int32_t setting, int32_t reelIndex) override;
    bool CheckWildMultiplier(int32_t setting, int32_t line, int32_t round);
};

}  // namespace Korvane::Slot::Drosmere
