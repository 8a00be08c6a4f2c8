#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {

// Init state: the lobby's per-player thresholds and honour-wall flags replace the designer values
// of the big-win levels they name, in the shared instances the credit bar and ScrollingProxy read.
class WinScrollSettingParserCmd : public ICommand {
public:
    std::shared_ptr<WinScrollingSetting> baseGameWinScrollingSetting;  // the credit bar's assets
    std::shared_ptr<WinScrollingSetting> freeGameWinScrollingSetting;
    std::shared_ptr<WinScrollingSetting> runtimeBaseGameWinScrollingSetting;
    std::shared_ptr<WinScrollingSetting> runtimeFreeGameWinScrollingSetting;
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void SetDummyScrollingSetting();

private:
    static std::shared_ptr<WinScrollingSetting> Patch(const std::shared_ptr<WinScrollingSetting>& asset,
                                                      const std::optional<std::vector<ScrollingData>>& rows);
};

}  // namespace Korvane::Slot
