#pragma once

#include "slot/framework/agent/ITokenHandler.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/bases/LiveHandle.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class NetworkProxy;

// The agent of a slot scene started without the lobby (development play): it stands in for the
// lobby's hooks with a fixed credit and bet ceiling and a token of its own.
class SlotDummyAgent : public SlotAgent {
public:
    static constexpr int64_t kCredit = 1'000'000;
    static constexpr int32_t kMaxBetId = 13;
    // The development game server a game without the lobby plays on, unless the transport names one.
    static constexpr const char* kServerSetting = "gameServerUrl";

    std::shared_ptr<NetworkProxy> networkProxy;   // injected; read once for the server address
    std::shared_ptr<ITokenHandler> tokenHandler;  // injected
    std::string jwt;

    // Binds to the scene's container for `owner`, which keeps this agent, and registers the
    // stand-in hooks with the bridge.
    void Start(SlotAgentProxy& owner);
    ~SlotDummyAgent() override;

    // The stand-alone agent that has started and not yet gone, if any: a game scene is running on
    // its own.
    static const SlotDummyAgent* Running();

private:
    void OnGameEvent(const std::string& evt, const engine::Any& param);

    // The bridge's hooks outlive this agent; they reach it only while it lives.
    LiveHandle<SlotDummyAgent> live_{this};
};

}  // namespace Korvane::Slot
