#pragma once

#include "net/transport/NetBaseControl.h"

namespace Engine::Net {

// Offline: answers every request at once from its own sample reply.
class NetDebugControl : public NetBaseControl {
public:
    explicit NetDebugControl(std::string path);

    bool IsReadyToSend() override { return true; }
    void OnLoginSuccess(const std::string& ssid, const std::string& session, const std::string& requestKey) override;
    engine::Coroutine SendLoginRequests(std::shared_ptr<RequestBuf> buffer) override;
    engine::Coroutine SendGameRequests(std::shared_ptr<RequestBuf> buffer) override;

private:
    static void Answer(RequestBuf& buffer);
};

}  // namespace Engine::Net
