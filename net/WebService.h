#pragma once

#include "core/singleton/SingletonBase.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/LoginService.h"
#include "net/DataStruct/ServerCommonData.h"
#include "net/IRequestLobby.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class Texture2D;
}

namespace Pellarine::Lobby {

// The client of the lobby web service: JSON over HTTP POST with the player's token, two FIFO
// queues (high before low), one exchange in flight, a time-out per attempt and up to four attempts.
// Every request posted is answered exactly once with its reply type: the server's reply, or a
// reply made here whose retstatus alone is set (the negative `LobbyStatus` codes). Main thread
// only: the exchanges complete in the frame loop, so no field is shared with another thread.
class WebService : public SingletonBase<WebService> {
public:
    enum class eRequestLevel { HIGH = 0, LOW = 1 };

    struct DestinationType {
        static constexpr std::string_view TYPE_CDN = "TYPE_CDN";
        static constexpr std::string_view TYPE_LOBBY = "TYPE_LOBBY";
    };

    // Mask kinds as the app root numbers them.
    static constexpr int32_t MASK_EMPTY = 0;
    static constexpr int32_t MASK_RESOURCE_LOADING = 3;

    // What the service needs of the app above it; installed at start-up. Unset hooks do nothing
    // (no token, no masks, no messages).
    struct Hooks {
        std::function<std::string()> getJWT;
        std::function<void(const std::optional<std::string>&)> setJWT;
        std::function<void(int32_t maskType, bool isShow, bool isForceHide)> setMask;
        std::function<void(const std::string& message)> showOkMessage;
    };
    static Hooks& hooks();

    class IRequestObject {
    public:
        virtual ~IRequestObject() = default;
        virtual void SendRequest() = 0;

        const std::string& url() const { return _url; }
        const std::string& json() const { return _json; }
        const std::string& connectAction() const { return _connectAction; }
        bool retry() const { return _retry; }
        const std::string& destType() const { return _destType; }
        bool showMask() const { return _showMask; }
        bool answered() const { return answered_; }

        // Answers with a reply made here carrying only the status; nothing once answered.
        virtual void Fail(int32_t statuscode, const std::string& statusMsg) = 0;
        // Maps the reply text and answers with it; false (and no answer) when it does not map or
        // has no retstatus.
        virtual bool Answer(const std::string& text) = 0;

    protected:
        IRequestObject(std::string url, std::string json, std::string connectAction, bool retry, std::string destType,
                       std::function<void()> onSend, bool showMask)
            : _url(std::move(url)),
              _json(std::move(json)),
              _connectAction(std::move(connectAction)),
              _retry(retry),
              _destType(std::move(destType)),
              _onSend(std::move(onSend)),
              _showMask(showMask) {}

        std::string _url;
        std::string _json;
        std::string _connectAction;
        bool _retry;
        std::string _destType;
        std::function<void()> _onSend;
        bool _showMask;
        bool answered_ = false;
    };

    template <class T>
    class RequestObject final : public IRequestObject, public std::enable_shared_from_this<RequestObject<T>> {
    public:
        RequestObject(std::string url, std::string json, std::string connectAction, bool retry,
                      std::function<void(T)> callback, std::string destType, std::function<void()> onSend,
                      bool showMask)
            : IRequestObject(std::move(url), std::move(json), std::move(connectAction), retry, std::move(destType),
                             std::move(onSend), showMask),
              _callback(std::move(callback)) {}

        void SendRequest() override {
            if (_onSend) RunGuarded("OnSend", _onSend);
            Instance().StartExchange(this->shared_from_this());
        }

        void Fail(int32_t statuscode, const std::string& statusMsg) override {
            T reply;
            reply.retstatus = RetStatus{statuscode, statusMsg};
            Deliver(std::move(reply));
        }

        bool Answer(const std::string& text) override {
            std::optional<T> reply = Map(text);
            if (!reply) return false;
            if constexpr (std::is_same_v<T, DataStruct::JWTRefresh_Response>) StoreToken(*reply);
            Deliver(std::move(*reply));
            return true;
        }

    private:
        static std::optional<T> Map(const std::string& text) {
            T reply;
            const std::optional<std::string> error = MapReply(
                text,
                [](const lobbyrecord::Json& j, void* r) {
                    T& mapped = *static_cast<T*>(r);
                    from_json(j, mapped);
                    if (!mapped.retstatus) throw std::invalid_argument("the reply has no retstatus");
                },
                &reply);
            if (!error) return reply;
            LogMappingError(*error);
            return std::nullopt;
        }

        static void LogMappingError(const std::string& why) {
            engine::Log::Warning("WebService", "<color=red>[WebService]</color>[" + ShortTypeName(typeid(T)) +
                                                   "]:Request Error! Exception:" + why);
        }

        void Deliver(T reply) {
            if (answered_) return;
            answered_ = true;
            auto callback = std::move(_callback);
            if (callback) RunGuarded("callback", [&] { callback(std::move(reply)); });
        }

        std::function<void(T)> _callback;
    };

    struct RequestContent {
        RequestContent(std::string code_, std::string entity_) : code(std::move(code_)), entity(std::move(entity_)) {}
        std::string code;
        std::string entity;
    };

    // The service, created on first use (and again after Reset) on an object named after the
    // class; a reset service, which lives to the end of its frame, is never taken again.
    static WebService& Instance();
    static bool HasInstance();

    // Serialises `json` (a request record) and queues it; returns at once.
    template <class T, class R>
    static void Post(std::string url, const R& json, std::function<void(T)> callback, bool retry = true,
                     eRequestLevel requestLevel = eRequestLevel::LOW, std::function<void()> OnSend = {},
                     bool showMask = true) {
        Instance().RequestEnqueue(
            std::make_shared<RequestObject<T>>(std::move(url), Serialize(json), "POST", retry, std::move(callback),
                                               std::string(DestinationType::TYPE_LOBBY), std::move(OnSend), showMask),
            requestLevel);
    }

    template <class T>
    static void Get(std::string url, std::function<void(T)> callback, bool retry = true,
                    eRequestLevel requestLevel = eRequestLevel::LOW,
                    std::string destType = std::string(DestinationType::TYPE_LOBBY),
                    std::function<void()> OnSend = {}) {
        Instance().RequestEnqueue(
            std::make_shared<RequestObject<T>>(std::move(url), std::string(), "GET", retry, std::move(callback),
                                               std::move(destType), std::move(OnSend), true),
            requestLevel);
    }

    template <class T>
    static void PostLobby(const IRequestLobby& request, std::function<void(T)> callback, bool retry = true,
                          eRequestLevel requestLevel = eRequestLevel::LOW, std::function<void()> OnSend = {}) {
        Instance().RequestEnqueue(std::make_shared<RequestObject<T>>(
                                      fullLobbyURL(), request.GetRequestJson(), "POST", retry, std::move(callback),
                                      std::string(DestinationType::TYPE_LOBBY), std::move(OnSend), true),
                                  requestLevel);
    }

    // Starts an exchange at once, beside the queues.
    template <class T>
    void CDNRequest_Get(std::string url, std::function<void(T)> callback, bool retry = true,
                        eRequestLevel /*requestLevel*/ = eRequestLevel::LOW,
                        std::string destType = std::string(DestinationType::TYPE_CDN)) {
        StartExchange(std::make_shared<RequestObject<T>>(std::move(url), std::string(), "GET", retry,
                                                         std::move(callback), std::move(destType), nullptr, true));
    }

    bool IsConnectToServer() const;

    // Downloads one text file outside the queues; calls exactly one of `complete` and `fail`.
    static engine::Coroutine DownloadFile(std::string url, std::function<void(std::string)> complete,
                                          std::function<void()> fail);

    // Downloads a picture; `done` receives the texture (4 by 4 until the bytes load), or null when
    // the url is empty or the download failed. The texture format that `alpha` chose on devices is
    // not modelled by the engine.
    engine::Coroutine DownloadTexture(std::string url, bool alpha,
                                      std::function<void(std::shared_ptr<engine::Texture2D>)> done);

    // Drops the exchange in flight and every queued request (each answered STATUS_DROPPED in a
    // later frame), disposes of the service and destroys it; the next use makes a fresh one.
    void Reset() override;

    // Takes the next queued request; run by a zero-delay call so that it happens on a later frame.
    void SendNextRequest();

    // Time-outs, whole exchange, in milliseconds.
    static int64_t requestTimeoutMilliseconds();
    static void SetRequestTimeoutMilliseconds(int64_t milliseconds);
    static int64_t downloadTimeoutMilliseconds();
    static void SetDownloadTimeoutMilliseconds(int64_t milliseconds);

    static bool isDisposed() { return isDisposed_; }
    bool senderIdle() const { return senderIdle_; }
    int32_t retryTimes() const { return retryTimes_; }
    size_t queuedCount() const { return q.size() + q_high.size(); }

    // Owner handle for lobby routines started through the service; never assigned.
    engine::Ref<engine::Object> CoroutineBind;

    WebService() = default;
    WebService(const WebService& other) : SingletonBase(other) {}

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    template <class R>
    static std::string Serialize(const R& record) {
        return lobbyrecord::ToText(record);
    }
    // Parses a reply, which must be a JSON object, and maps it with `read`; the reason when it
    // is no JSON or does not map.
    static std::optional<std::string> MapReply(const std::string& text, void (*read)(const lobbyrecord::Json&, void*),
                                               void* reply);
    // The part of a type's full name after its last "::".
    static std::string ShortTypeName(const std::type_info& type);
    template <class F>
    static void RunGuarded(const char* what, F&& action) {
        if (std::optional<std::string> failure = engine::Contain(std::forward<F>(action)))
            engine::Log::Error("WebService", std::string("[WebService] ") + what + " failed: " + *failure);
    }
    static void StoreToken(const DataStruct::JWTRefresh_Response& reply);

    static std::string JWT();
    static std::string fullURL();
    static std::string fullLobbyURL();
    bool IsService() const;
    void RequestEnqueue(std::shared_ptr<IRequestObject> obj, eRequestLevel requestLevel);
    void RingTheBell();
    std::shared_ptr<IRequestObject> GetNextRequest();
    void AdvanceQueue();
    void StartExchange(std::shared_ptr<IRequestObject> request);
    engine::Coroutine DoRequest(std::shared_ptr<IRequestObject> request);
    void DropAll();
    static void SetMask(int32_t maskType, bool isShow, bool isForceHide);
    static void ServerCertificateValidation();

    // Marks a request as having an exchange running for as long as its step routine lives.
    class ExchangeInFlight {
    public:
        ExchangeInFlight(WebService& service, std::shared_ptr<IRequestObject> request);
        ~ExchangeInFlight();
        ExchangeInFlight(const ExchangeInFlight&) = delete;
        ExchangeInFlight& operator=(const ExchangeInFlight&) = delete;

    private:
        WebService& service_;
        std::shared_ptr<IRequestObject> request_;
    };

    std::vector<std::shared_ptr<IRequestObject>> exchanges_;
    std::deque<std::shared_ptr<IRequestObject>> q;
    std::deque<std::shared_ptr<IRequestObject>> q_high;
    bool senderIdle_ = true;
    // Set by Reset, cleared when an instance becomes the service. An instance that is not the
    // service (reset, or a duplicate) runs nothing: see IsService.
    static inline bool isDisposed_ = false;
    int32_t retryTimes_ = 0;
};

}  // namespace Pellarine::Lobby
