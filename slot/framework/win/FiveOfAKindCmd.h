#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// Shows the five-of-a-kind presentation when the result has one, after a feature's own show
// when `isDisplayFeature` is set; a big win takes precedence with `skipIfBigWin`.
class FiveOfAKindCmd : public ICommand {
public:
    bool isDisplayFeature = false;
    bool skipIfBigWin = false;
    std::vector<int32_t> skipSymbolIDs;
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected

    void Execute(engine::Behaviour* host) override;
    void DisplayFiveOfAKind();
    void OnAnimationComplete();

private:
    bool HasFiveOfAKind() const;
    void Parse();
};

}  // namespace Korvane::Slot
