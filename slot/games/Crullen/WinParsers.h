#pragma once

#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/SymbolHitParseCmd.h"
#include "slot/framework/win/WinProxy.h"
#include "slot/framework/win/WinScatterParserCmd.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Crullen {

// lineTable[line][reel]: the row each payline crosses on each reel. A line the init reply sends
// with a row off its screen, or too few reels, is kept empty so the lines keep their numbers.
using LineTable = std::vector<std::vector<int32_t>>;

// The payline table of the base or the free scene from the init reply; in any other scene
// `kept` stays as it is.
void TakeLineTable(const InitProxy& init, GameScene scene, LineTable& kept, ZentIoC::ILogger* logger);

// The paylines through every hit cell of `result`, in payline order: each a win of the hit's
// credit on its hit cells along the line (reel by reel, the first showing the credit) with the
// payline's index.
std::vector<WinInfo> ScatterLines(const Protocol::SpecialFeatureResult& result, const SpinProxy::Grid& screen,
                                  const LineTable& lineTable);

// The base game's trigger, with the scatter lines through its scatters.
class Crullen_WinScatterParserCmd : public WinScatterParserCmd {
public:
    std::shared_ptr<InitProxy> initProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    LineTable lineTable;

    WinInfo ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) override;

protected:
    virtual void StoreLines(std::vector<WinInfo> lines) { featureProxy->scatterWinInfos = std::move(lines); }
};

// The free game's retrigger: its lines go to the free game's list.
class Crullen_FreeWinScatterParserCmd : public Crullen_WinScatterParserCmd {
protected:
    void StoreLines(std::vector<WinInfo> lines) override { featureProxy->freeGameScatterWinInfos = std::move(lines); }
};

// Puts the scatter lines of a paid feature hit at the front of the round's wins, each with the
// hit's credit. A trigger that no payline passes through shows its plain scatter win instead.
class Crullen_WinSpecialParserCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;

protected:
    // The credit a hit shows; false when the hit adds no win.
    virtual bool CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const;
    virtual const std::vector<WinInfo>& Lines() const { return featureProxy->scatterWinInfos; }
};

// The same in the free game: its own lines, and back in the base game the free game's win times
// the free game's multiplier.
class Crullen_FreeWinSpecialParserCmd : public Crullen_WinSpecialParserCmd {
protected:
    bool CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const override;
    const std::vector<WinInfo>& Lines() const override { return featureProxy->freeGameScatterWinInfos; }
};

// Judges landings payline by payline: each line is counted afresh, and the marks of all lines
// add up in the reel model.
class Crullen_SymbolHitParseCmd : public SymbolHitParseCmd {
public:
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    LineTable lineTable;

    void OnSpinDataSetup() override;
};

}  // namespace Korvane::Slot::Crullen
