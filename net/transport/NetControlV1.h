#pragma once

#include "engine/http/WebForm.h"
#include "net/transport/NetBaseControl.h"

#include <optional>

namespace Engine::Net {

// The object-shaped protocol: form field "cmd" = {"cmds": [packet, ...], "ssid": ..., "seq": ...};
// the reply is {"status": s, "seq": n, "cmds": [{"rid": r, "status": s, "data": d, "sys": x}, ...]}.
// It has no failure handler and no resend.
class NetControlV1 : public NetBaseControl {
public:
    // The envelope record.
    struct ProtocolSend {
        Json Request;
        std::string Session;
        int32_t Sequence = 0;
    };

    explicit NetControlV1(std::string path) : NetBaseControl(std::move(path), nullptr) {}

    engine::Coroutine SendLoginRequests(std::shared_ptr<RequestBuf> buffer) override;
    engine::Coroutine SendGameRequests(std::shared_ptr<RequestBuf> buffer) override;

    // The form of a batch, or nothing after raising ERROR_TYPE_STRINGIFY; counts the sequence.
    std::optional<engine::WebForm> PushRequest(const RequestBuf& buffer);
    static std::optional<Json> GetResultData(const std::string& text);
    static void ReceiveData(RequestBuf& buffer, const std::optional<Json>& entries);

private:
    static engine::Coroutine Exchange(std::shared_ptr<NetControlV1> self, std::shared_ptr<RequestBuf> buffer,
                                      bool login);
};

}  // namespace Engine::Net
