#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;

// Reads the multiplier wilds of a base or free spin's extend info into the model. A record that
// is missing or unreadable is logged and taken as no multiplier wild.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void SetExtendData();
};

// The link round's values are prepared by the lock grid as soon as the round's data are known.
class LinkExtendDataParserCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Norvessa_Fire
