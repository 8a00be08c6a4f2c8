#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Quastel/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Quastel {

// Shows the gold M symbols in the spin's wins, and gives the near-win check a screen on which
// every gold symbol and C2 reads as a wild.
class ChangeWinSymbolToGoldCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<WinProxy> winProxy;            // injected
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void ChangeSymbolToGold();
    // 0 for C2 and every gold id, any other id itself.
    static int32_t GetFormatOfLuckyWinWild(int32_t id);
};

}  // namespace Korvane::Slot::Quastel
