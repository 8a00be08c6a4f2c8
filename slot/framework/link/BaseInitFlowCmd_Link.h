#pragma once

#include "slot/framework/flows/BaseInitFlowCmd.h"

#include <memory>

namespace Korvane::Slot {

class LinkProxy;

// The base Init of a game with the feature: the first screen after loading also shows the last
// spin's values on its value symbols.
class BaseInitFlowCmd_Link : public BaseInitFlowCmd {
public:
    std::shared_ptr<LinkProxy> linkProxy;  // injected

    void RefreshScreenSymbolByStripPos() override;
};

}  // namespace Korvane::Slot
