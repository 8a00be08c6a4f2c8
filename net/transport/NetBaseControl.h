#pragma once

#include "engine/http/WebRequest.h"
#include "engine/loop/Coroutine.h"
#include "engine/runtime/OrderedMap.h"
#include "net/transport/RequestBuf.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Net {

enum class NetStatus { READY = 0, BUSY = 1 };

// The wire format of the request-id transport; subclasses give the protocols.
class NetBaseControl : public std::enable_shared_from_this<NetBaseControl> {
public:
    // A failure handler's answer: resend the batch or give it up.
    class NetFailResult {
    public:
        bool IsResend = false;
    };
    // Runs to its end before the transport reads IsResend.
    using NetFailDelegate = std::function<engine::Coroutine(std::shared_ptr<NetFailResult>)>;
    using Header = engine::OrderedMap<std::string, std::string>;

    // The placeholder request key that login batches carry until the server's replaces it.
    static constexpr const char* kPlaceholderKey = "0";

    NetBaseControl(std::string netPath, NetFailDelegate onNetFail);
    virtual ~NetBaseControl() = default;

    virtual bool IsReadyToSend();
    virtual bool IsConnect();
    virtual void OnLoginSuccess(const std::string& ssid, const std::string& session, const std::string& requestKey);
    virtual engine::Coroutine SendLoginRequests(std::shared_ptr<RequestBuf> buffer);
    virtual engine::Coroutine SendGameRequests(std::shared_ptr<RequestBuf> buffer);
    void Close();
    engine::Coroutine DefaultNetFail(std::shared_ptr<NetFailResult> result);

    // A POST through the engine's HTTP layer, ended as Complete, Timeout (no progress for the
    // no-progress limit) or Error.
    enum class PostState { Complete, Timeout, Error };
    struct PostResult {
        PostState state = PostState::Error;
        std::string text;
    };
    static engine::Coroutine Post(std::shared_ptr<engine::WebRequest> request, std::shared_ptr<PostResult> result);
    // Whether `request` is an exchange of Post under way. The transport's features (the quests,
    // the social requests) run beside the app's own work, whose steps wait for none of them.
    static bool IsExchangeUnderWay(const engine::WebRequest& request);
    // 30 seconds unless changed (tests shorten it).
    static void SetNoProgressTimeoutMilliseconds(int64_t milliseconds);
    static int64_t NoProgressTimeoutMilliseconds();

    const std::string& ssid() const { return _ssid; }
    const std::string& key() const { return _key; }
    int32_t sequence() const { return _sequence; }
    NetStatus status() const { return _netConnectStatus; }
    const std::optional<Header>& header() const { return _header; }

    std::string NetPath;

protected:
    static std::vector<std::weak_ptr<engine::WebRequest>>& Sent();
    // Makes a POST of the batch bytes, with the game headers when set.
    std::shared_ptr<engine::WebRequest> MakeBytesPost(const std::vector<uint8_t>& bytes) const;

    NetFailDelegate _onNetFail;
    std::optional<Header> _header;
    std::string _ssid;
    std::string _key;
    int32_t _sequence = 1;
    NetStatus _netConnectStatus = NetStatus::READY;
};

}  // namespace Engine::Net
