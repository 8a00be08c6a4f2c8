#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "net/json/Json.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MVRPC {

// A persistent TCP channel of length-framed JSON calls: [length N, 2 bytes LE][type][N payload
// bytes]; type 1 is a call {"func": name, "args": [...]}, type 0 a keep-alive. The connect runs on a
// thread of its own; everything else, every event included, runs in Update on the main thread.
// Times are the engine's unscaled time.
class RPCComponent : public engine::Behaviour {
public:
    static constexpr size_t kMaxPayload = 65535;
    static constexpr size_t kReadChunk = 1024;

    RPCComponent() = default;
    // A copy takes the settings, never the connection.
    RPCComponent(const RPCComponent& other);
    ~RPCComponent() override;

    static engine::Ref<RPCComponent> Instance();

    bool IsConnected() const { return _socket >= 0; }
    void Connect(const std::string& ip, int32_t port);
    void Connect();
    void Disconnect(bool reconnect);
    // False when not connected, when the payload does not fit the frame (65536 bytes or more) or
    // when the packet could not be sent whole.
    bool Call(const std::string& fn, const engine::ObjectArray& args);
    // The packet Call sends; nothing when the payload does not fit.
    static std::optional<std::vector<uint8_t>> BuildCallPacket(const std::string& fn, const engine::ObjectArray& args);

    std::string IP;
    int32_t Port = 80;
    int32_t KeepAliveTime = 15;
    bool AutoReconnect = true;
    int32_t ReconnectRetryTimes = 10;
    int32_t ReconnectDelay = 30;
    int32_t ConnectTimeout = 30;

    engine::MulticastDelegate<void()> OnConnected;
    engine::MulticastDelegate<void()> OnConnecting;
    engine::MulticastDelegate<void()> OnDisconnect;
    engine::MulticastDelegate<void()> OnConnectFailed;
    engine::MulticastDelegate<void(const std::string&, const Json&)> OnRemoteCall;
    engine::MulticastDelegate<void(const std::string&)> OnDebugLog;

    int32_t retryCount() const { return _retryCount; }
    bool isStart() const { return _isStart; }
    bool isConnecting() const { return _isConnecting; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // One connect attempt, shared with its thread; a cancelled attempt reports nothing.
    struct Attempt;
    // Work handed from connect threads to the main thread.
    struct Inbox {
        std::mutex mutex;
        std::deque<std::function<void(RPCComponent&)>> actions;
    };

    void Log(const std::string& message);
    void ConnectFailed();
    void CloseAttempt();
    void Close();
    void Receive();
    int64_t Send(const std::vector<uint8_t>& bytes);
    void SendKeepAlive();
    void DrainQueue();
    static double Now();

    static inline engine::Ref<RPCComponent> _instance;
    int _socket = -1;
    std::vector<uint8_t> _recvBuff;
    size_t _recvLen = 0;
    double _lastConnect = 0;
    double _lastKeepAlive = 0;
    int32_t _retryCount = 0;
    bool _isConnecting = false;
    bool _isStart = false;
    std::shared_ptr<Attempt> _attempt;
    std::shared_ptr<Inbox> _callbackQueue = std::make_shared<Inbox>();
};

}  // namespace MVRPC
