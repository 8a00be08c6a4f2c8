#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/HelpProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class HelpView;

// Opens the help screen and keeps the machine statistics counting while the player plays the
// base game: each spin, each free game triggered and each credited win.
class HelpViewMediator : public KeptViewMediator<IMediator, HelpView> {
public:
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<HelpProxy> helpProxy;            // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected

    void ShowHelp();
    void HideHelp();
    void UpdateHelpSetting(const HelpSetting& setting);
    void InitHelpSetting();

    void OnHelpClick();
    void OnSpin();
    void OnScatterTrigger();
    void OnWin();

protected:
    void AfterRegister() override;

private:
    bool InBaseGame() const;
    void ApplyHelpSetting();
    void UpdateMachineInfo();
};

}  // namespace Korvane::Slot
