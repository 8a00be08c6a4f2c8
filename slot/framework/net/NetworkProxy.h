#pragma once

#include "net/IRequest.h"
#include "net/IResponse.h"
#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/net/INetwork.h"
#include "slot/framework/net/RequestFailure.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot {

// The request as it goes on the wire: both envelope fields as JSON text.
std::string RequestJson(const IRequest& request);

// The game's client of its slot game server. A reply with status 1000 is queued and its code
// broadcast as a message name; the listener that code reaches takes it out in the same call.
class NetworkProxy : public IProxy {
public:
    static constexpr const char* LOGIN_REQUEST = "gameLogin";
    static constexpr const char* LOGIN_RESPONSE = "gameLoginReturn";
    static constexpr const char* INIT_REQUEST = "slot.init";
    static constexpr const char* INIT_RESPONSE = "h5.initResponse";
    static constexpr const char* SPIN_REQUEST = "slot.spin";
    static constexpr const char* SPIN_RESPONSE = "h5.spinResponse";
    static constexpr const char* GAMBLE_REQUEST = "h5.gamble";
    static constexpr const char* GAMBLE_RESPONSE = "h5.gambleResponse";
    static constexpr const char* SFX_LOGIN_REQUEST = "login";
    static constexpr const char* ERROR_RESPONSE = "h5.error";
    static constexpr const char* BALANCE_RESPONSE = "gs.changeBalance";
    static constexpr const char* KEEP_ALIVE_RESPONSE = "heartbeat";
    static constexpr const char* JACKPOT_RESPONSE = "h5.jpHitNotify";
    static constexpr const char* ACCOUNT_STATUS = "gs.SC_ACCOUNT_STATUS";
    static constexpr const char* IDLE_REMIND = "gs.IDLE_REMIND";
    // Raised on the game's bus when a request ends without a reply for the game; LastFailure says which.
    static constexpr const char* ON_REQUEST_FAIL = "NetworkProxyEvent.ON_REQUEST_FAIL";

    std::string host;  // the game-server base address; the lobby's GameInfo replaces it at connect
    int32_t port = 9933;
    std::string MathHost;
    int32_t MathPort = 9933;
    std::shared_ptr<INetwork> network;  // injected
    std::deque<IResponse> bufferResponseQueue;
    bool isConnected = false;
    std::shared_ptr<GameBridgeProxy> gameBridgeProxy;  // injected

    NetworkProxy() = default;
    NetworkProxy(const NetworkProxy&) = delete;
    NetworkProxy& operator=(const NetworkProxy&) = delete;

    void Setup() override;
    void Connect();
    void Send(const IRequest& request);
    IResponse DequeueResponse();
    void OnConnect();
    void OnDisconnect();
    void OnReceive(const IResponse& response);
    void OnRequestFail(const RequestFailure& failure);
    const std::optional<RequestFailure>& LastFailure() const { return lastFailure_; }

private:
    std::optional<RequestFailure> lastFailure_;
};

}  // namespace Korvane::Slot
