#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxy.h"

#include <memory>
#include <utility>

namespace Korvane::Slot {

// Hands the free round's record to a title's FreeRoundRecordProxy once the spin's data are in,
// then tells kDataComplete ("FeatureProxyEvent.ON_FEATURE_DATA_COMPLETE", or the title's own
// event for it). RoundParseFields.h registers its members.
template <class Proxy, const char* const& kDataComplete = FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE>
class FreeRoundParseCmd : public ICommand {
public:
    std::shared_ptr<Proxy> featureProxy;   // injected
    std::shared_ptr<SpinProxy> spinProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup() {
        bool inReply = false;
        auto record = featureProxy->RoundRecord(*spinProxy, inReply);
        Take(std::move(record), inReply);
        if (listener) listener->Broadcast(kDataComplete);
        SetisJobComplete(true);
    }

protected:
    // The round's record, `inReply` when it came from the reply's free rounds.
    virtual void Take(typename Proxy::FreeRecord record, bool inReply) = 0;
};

}  // namespace Korvane::Slot
