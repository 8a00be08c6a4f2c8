#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/LiveHandle.h"
#include "slot/framework/net/INetwork.h"

#include <string>

namespace Korvane::Slot {

class DemoView;

// The offline demo's transport: requests are answered from the demo view's canned replies, after
// its waitTime when it simulates a server. A canned reply that cannot be read, or a missing demo
// view, ends the request with a failure rather than leaving the game waiting.
class NetworkTestHandler : public INetwork {
public:
    static constexpr int32_t DEMO_REPLY_ERROR = -1;

    engine::Ref<DemoView> demoView;

    NetworkTestHandler() = default;
    NetworkTestHandler(const NetworkTestHandler&) = delete;
    NetworkTestHandler& operator=(const NetworkTestHandler&) = delete;

    void Connect() override;
    // Not supported: throws std::logic_error.
    void Disconnect() override;
    void Send(const IRequest& request) override;

private:
    engine::Coroutine AnswerLater(std::string code, float seconds);
    void Answer(const std::string& code);
    template <class Reply>
    void AnswerWith(const std::string& code, const std::string& text);
    void Fail(const std::string& code, const std::string& message);

    LiveHandle<NetworkTestHandler> live_{this};
};

}  // namespace Korvane::Slot
