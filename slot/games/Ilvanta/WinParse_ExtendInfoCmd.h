#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ilvanta/FeatureProxy.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot::Ilvanta {

// Reads the free round's lock record after the round's win parse, and shows the wins on locked
// reels with wild ids. A record that is missing or does not fit the reels is logged and taken as
// no locks, so the round still plays on.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    static constexpr int32_t WILD_ID = 0;

    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();

private:
    // The record of the round in view, or none with the reason in `error`.
    std::optional<FeatureExtendInfoForFreeGameResult> ReadRecord(std::string& error) const;
};

}  // namespace Korvane::Slot::Ilvanta
