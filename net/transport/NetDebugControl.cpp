/*
 * Answers batches locally, without any post: both send methods call Answer and finish without
 * suspending.
 */
#include "net/transport/NetDebugControl.h"

#include "core/DebugEx.h"

#include <vector>

namespace Engine::Net {

NetDebugControl::NetDebugControl(std::string path) : NetBaseControl(std::move(path), nullptr) {
    DebugEx::Log("Is Net Debug Mode");
}

// The arguments are ignored and a fixed ssid is stored.
void NetDebugControl::OnLoginSuccess(const std::string&, const std::string&, const std::string&) { _ssid = "TEST"; }

void NetDebugControl::Answer(RequestBuf& buffer) {
    struct Release {
        RequestBuf& buffer;
        ~Release() { buffer.ReleaseAll(); }
    } release{buffer};
    // The waits are copied out first, so changes to the queue during answering cannot disturb the
    // loop.
    std::vector<std::shared_ptr<WaitForRequest>> waits;
    for (const auto& item : buffer.queue) waits.push_back(item.second);
    for (const auto& wait : waits) wait->SetResultData(wait->Request->GetDebugData());
}

engine::Coroutine NetDebugControl::SendLoginRequests(std::shared_ptr<RequestBuf> buffer) {
    Answer(*buffer);
    co_return;
}

engine::Coroutine NetDebugControl::SendGameRequests(std::shared_ptr<RequestBuf> buffer) {
    Answer(*buffer);
    co_return;
}

}  // namespace Engine::Net
