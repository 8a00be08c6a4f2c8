#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

// Reads the spin's lock grid into a title's LockGridProxy once its data are in, and shows a
// winning symbol on a locked cell as the wild. RoundParseFields.h registers its members.
template <class Proxy>
class LockGridParseCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::shared_ptr<Proxy> featureProxy;   // injected
    std::shared_ptr<WinProxy> winProxy;    // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup() {
        featureProxy->TakeSpin(*spinProxy);
        const auto& record = featureProxy->extendInfo();
        if (record && winProxy && winProxy->winParseData)
            TwentyReelGrid::ShowLockedAsWild(
                &*winProxy->winParseData, [this, &record](int32_t x, int32_t y) { return ShowsAsWild(*record, x, y); });
        SetisJobComplete(true);
    }

protected:
    // Whether a winning symbol at (x, y) is shown as the wild: where `record` locks it.
    virtual bool ShowsAsWild(const typename Proxy::FreeRecord::value_type& record, int32_t x, int32_t y) const {
        return record.Locked(x, y);
    }
};

}  // namespace Korvane::Slot
