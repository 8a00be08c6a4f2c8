/*
 * Declares the login request, which carries a ready-made command payload instead of mapped fields.
 * The factories build the payload and hand it to the constructor, after which BaseRequest wraps it
 * with the id into the packet.
 */
#pragma once

#include "net/transport/BaseRequest.h"
#include "net/transport/GamePlatform.h"
#include "net/transport/LoginPlatform.h"

#include <memory>
#include <string>

namespace Engine::Net {

// Command-style login payloads of the object-shaped protocol: [command, [arguments...]].
class LoginRequest : public BaseRequest {
public:
    // Filling SingleValue makes RequestPayload return this input as it is. A null input would fall
    // back to mapping the object.
    explicit LoginRequest(Json input) { SingleValue = std::move(input); }

    static std::shared_ptr<LoginRequest> Create(GamePlatform gamePlatform, LoginPlatform loginPlatform,
                                                const std::string& token);
    static std::shared_ptr<LoginRequest> Logintoken(const std::string& account, const std::string& password,
                                                    const std::string& ver, GamePlatform gamePlatform);
    static std::shared_ptr<LoginRequest> Login(const std::string& account, const std::string& password,
                                               const std::string& ver, GamePlatform gamePlatform);
    static std::shared_ptr<LoginRequest> Register(GamePlatform gamePlatform, const std::string& account,
                                                  const std::string& password);
    static std::shared_ptr<LoginRequest> GetBackRegister(const std::string& account, const std::string& password);

    // Every login command shares id 0, so only the command name inside the payload tells them
    // apart.
    int32_t Rid() const override { return 0; }
    Json GetDebugData() override;
};

}  // namespace Engine::Net
