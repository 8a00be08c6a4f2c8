#pragma once

#include "engine/http/WebForm.h"
#include "net/transport/NetBaseControl.h"

#include <optional>

namespace Engine::Net {

// The array-shaped protocol: form field "c" = [[packet, ...], ssid, sequence, key]; the reply is
// [status, [[rid, status, data, sys?], ...]].
class NetControlV2 : public NetBaseControl {
public:
    NetControlV2(std::string path, NetFailDelegate onNetFail) : NetBaseControl(std::move(path), std::move(onNetFail)) {}

    engine::Coroutine SendLoginRequests(std::shared_ptr<RequestBuf> buffer) override;
    engine::Coroutine SendGameRequests(std::shared_ptr<RequestBuf> buffer) override;

    engine::WebForm ParseSendCmd(const RequestBuf& buffer) const;
    // The entries of a reply, or nothing after raising the reply's error event.
    static std::optional<Json> ParseResultData(const std::string& text);

private:
    static engine::Coroutine Exchange(std::shared_ptr<NetControlV2> self, std::shared_ptr<RequestBuf> buffer,
                                      bool login);
};

}  // namespace Engine::Net
