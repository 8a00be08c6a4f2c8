#pragma once

#include "core/ILogger.h"
#include "core/ISetup.h"
#include "net/IRequest.h"
#include "net/IResponse.h"
#include "slot/framework/net/RequestFailure.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Slot {

class NetworkProxy;
class SlotAgentProxy;

// The replaceable link to the slot game server; the game scene's map chooses the live one.
class INetwork : public ZentIoC::ISetup {
public:
    std::function<void()> onConnect;
    std::function<void()> onDisconnect;
    std::function<void(const IResponse&)> onReceive;
    // A request that ends without a reply (no token in time).
    std::function<void(const RequestFailure&)> onFail;
    std::shared_ptr<ZentIoC::ILogger> logger;        // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    NetworkProxy* proxy = nullptr;
    // The text of a language key in the player's language; the game's network model points it at
    // the language service. Unset: the key itself.
    std::function<std::string(std::string_view key)> languageText;

    ~INetwork() override = default;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void Send(const IRequest& request) = 0;
    // Once, when the container has made and injected the transport: names its logger.
    void Setup() override;
    virtual void Initialize(NetworkProxy* owner);

protected:
    std::string LanguageText(std::string_view key) const;
};

}  // namespace Korvane::Slot
