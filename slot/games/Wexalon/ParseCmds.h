#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/win/SymbolHitParseCmd.h"
#include "slot/framework/win/WinFeatureHitParserCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Wexalon {

// Reads a base spin's record when its data arrive. A record that is missing or unreadable is
// logged and read as no multiplier; the data are announced either way, so no state waits for good.
class ParseBaseExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

// Reads a free spin's record, defers its max-trigger flags and shows its winning wild cells by the
// free game's multiplier. A record that is missing or unreadable is logged and the model keeps the
// last spin's; the data are announced either way, so no state waits for good.
class ParseFreeExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
    void ParseWinLine();
};

// The framework's special wins with the trigger cells shown as display symbol 31.
class WexalonWinSpecialParserCmd : public WinSpecialParserCmd {
public:
    static constexpr int32_t SPECIAL_DISPLAY_ID = 31;

protected:
    void AddHitCells(WinInfo& info, const Protocol::SpecialFeatureResult& result) const override;
};

// The framework's landing plan, made once the free record is in the model rather than on the
// spin's data.
class WexalonFreeSymbolHitParseCmd : public SymbolHitParseCmd {
public:
    void OnSpinDataSetup() override {}
    void OnFeatureDataComplete() { SymbolHitParseCmd::OnSpinDataSetup(); }
};

}  // namespace Korvane::Slot::Wexalon
