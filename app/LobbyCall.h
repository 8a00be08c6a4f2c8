#pragma once

#include "net/WebService.h"

#include <cstdint>
#include <memory>
#include <string>

// Config::LobbyServerPath() + servicePath ("LoginService/Login").
std::string LobbyUrl(const std::string& servicePath);

// One lobby request as the shell sends it (retries on, low queue, input mask shown), with its
// reply kept for the routine that waits on it. The web service always answers, with -1, -2 or -3
// when the exchange failed, so `arrived` always comes true.
template <class Reply>
struct LobbyCall {
    bool arrived = false;
    int32_t status = 0;
    Reply reply{};

    bool IsSucess() const { return status == LobbyStatus::Success; }

    // Waits for the reply, looking once a frame at the frame's end: the web service takes a
    // frame's answer in its own routine, which may step after the waiting one, and the reply is
    // then seen in the frame it came in rather than the next.
    engine::Coroutine Arrival() const {
        while (!arrived) co_yield engine::WaitForEndOfFrame();
    }

    template <class Request>
    // showMask false: the exchange runs behind the screen as it stands, taking no taps away.
    static std::shared_ptr<LobbyCall> Post(const std::string& servicePath, const Request& request,
                                           bool showMask = true) {
        using Pellarine::Lobby::WebService;
        auto call = std::make_shared<LobbyCall>();
        WebService::Post<Reply>(
            LobbyUrl(servicePath), request,
            [call](Reply answer) {
                call->status = answer.statusCode();
                call->reply = std::move(answer);
                call->arrived = true;
            },
            true, WebService::eRequestLevel::LOW, {}, showMask);
        return call;
    }
};
