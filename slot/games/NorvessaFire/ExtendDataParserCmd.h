#pragma once

#include "slot/framework/link/BaseLinkExtendDataCmd.h"

#include <memory>

namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;

// The feature's record of a base or free spin, with the game's lock reset and its hooks that
// divide each round's values by the doublings still to come. With the model's dummy-data setting
// no record is read: a "reSpin_01" hit alone marks the feature as pending.
class ExtendDataParserCmd : public BaseLinkExtendDataCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void OnSpinDataSetup();

protected:
    const char* ResetRequest() const override;
    void OnRecordRead() override;
};

}  // namespace Korvane::Slot::Norvessa_Fire
