#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Corvellin/FeatureProxy_Corvellin.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot::Corvellin {

// Reads the round's wheel record when its data arrive. A record that does not read, or whose wheel
// lands outside its values, is logged and taken as none, so the round plays on without a wheel.
class WinParse_ExtendInfoCmd_Corvellin : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<FeatureProxy_Corvellin> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();

    // The record of an extend info, or none with the reason in `error` (empty for a round that sends none).
    static std::optional<FeatureExtendInfoForFreeGameResult> ReadRecord(const lobbyrecord::Json& extend,
                                                                        std::string& error);
};

// In a free round whose record turns the wheel, waits for the wheel; else completes at once.
class AfterScatterCmd_Corvellin : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Corvellin> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnMultiplierComplete();
};

// A replayed free game shows its multiplier again before it goes on.
class FreeInitRecoveryCmd_Corvellin : public ICommand {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnRecoveryComplete();
};

}  // namespace Korvane::Slot::Corvellin
