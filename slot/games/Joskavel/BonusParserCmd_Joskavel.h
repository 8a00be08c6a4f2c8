#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"

#include <memory>

namespace Korvane::Slot::Joskavel {

// A base round's "bonusGame_01": its cells play as a trigger, then the bonus wheel plays in the
// base scene, which holds its state until the wheel reports it has closed.
class BonusParserCmd_Joskavel : public ICommand {
public:
    static constexpr const char* kBonusHit = "bonusGame_01";

    std::shared_ptr<SpinProxy> spinProxy;                 // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    WinInfo ParseScatterWinInfo(const Protocol::SpecialFeatureResult& specialFeatureResult) const;
    void TriggerBonus(WinInfo winInfo);
    void OnTriggerOver();
    void OnBonusComplete();
};

}  // namespace Korvane::Slot::Joskavel
