#pragma once

#include "core/ILogger.h"
#include "core/ISetup.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// Produces a game-server token for a slot game that runs without the lobby, logging in to a
// development back end with an account kept in the encrypted preferences. Requests and replies
// are logged only where they carry no password and no token.
class ITokenHandler : public ZentIoC::ISetup {
public:
    static constexpr const char* ACCOUNT_KEY = "UserAccount";
    static constexpr const char* PASSWORD_KEY = "UserPassword";
    static constexpr int32_t timeout = 30;  // seconds on the engine clock

    std::shared_ptr<ZentIoC::ILogger> logger;  // injected

    ITokenHandler() = default;
    ITokenHandler(const ITokenHandler&) = delete;
    ITokenHandler& operator=(const ITokenHandler&) = delete;
    // Its routines run on the scene's routine host, which may outlive it: they stop with it.
    ~ITokenHandler() override;

    // Names the logger after the handler's class.
    void Setup() override;
    virtual void GenerateToken(std::function<void(const std::string&)> callback) = 0;

    // POSTs `data` as JSON to `url`, with the game's token when `isNeedJWT` and one exists, and
    // hands the reply read as T to `callback`. A failed request or a reply that is not a T is
    // logged as a warning and ends there.
    template <class T, class Request>
    engine::Coroutine DoRequest(std::string url, const Request& data, std::function<void(const T&)> callback,
                                bool isNeedJWT) {
        return PostRoutine(std::move(url), lobbyrecord::ToText(data), isNeedJWT,
                           [this, callback = std::move(callback)](const std::string& body) {
                               T reply{};
                               try {
                                   lobbyrecord::FromText(body, reply);
                               } catch (const std::exception& error) {
                                   Warn(std::string("unreadable reply: ") + error.what());
                                   return;
                               }
                               if (callback) callback(reply);
                           });
    }

    void SaveAccount(const std::string& account, const std::string& password);
    void LoadAccount(std::string& account, std::string& password) const;

protected:
    // Starts `routine` on the scene's routine host; the handle waits for it when yielded.
    engine::CoroutineHandle Run(engine::Coroutine routine);
    void Warn(const std::string& text) const;

private:
    engine::Coroutine PostRoutine(std::string url, std::string json, bool isNeedJWT,
                                  std::function<void(const std::string&)> onBody);

    std::vector<engine::CoroutineHandle> routines_;
};

}  // namespace Korvane::Slot
