#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/HelpProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class Help_MachineInfoView;

// Fills the machine page from the help model whenever the counts change.
class Help_MachineInfoViewMediator : public IMediator {
public:
    static constexpr const char* kMachineLineKey = "Help_MachineNumGroupStringFormat";
    static constexpr const char* kMultipleKey = "HELP_MULTIPLE";

    engine::Ref<Help_MachineInfoView> view;
    std::shared_ptr<HelpProxy> helpProxy;            // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::string machineInfo;                         // the machine line's format: game, hall, machine number

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetUpViewInfo();
    void UpdateHelpSetting();
};

}  // namespace Korvane::Slot
