/*
 * Specialises the common language command for slot games, taking the lobby data from the agent
 * proxy.
 */
#pragma once

#include "app/bridge/LobbyToGameData.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/services/language/CommonLanguageCmd.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class SlotCommonLanguageCmd : public CommonLanguageCmd {
public:
    // Must be set before GetLobbyToGameData runs, which dereferences it without a check.
    std::shared_ptr<SlotAgentProxy> agentProxy;  // injected

    ::LobbyToGameData& GetLobbyToGameData() override { return agentProxy->LobbyToGameData(); }
    std::string GameType() const override { return "Slot"; }
};

}  // namespace Korvane::Slot
