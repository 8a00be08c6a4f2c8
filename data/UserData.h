#pragma once

#include <optional>
#include <string>

// The player's data kept for the lobby; so far only the token.
class UserData {
public:
    // The token as last stored; absent or empty before login.
    const std::optional<std::string>& JWT() const { return jwt_; }
    // Stores the token unchanged (absent or empty clears it); raises no event.
    void SetJWT(std::optional<std::string> jwt) { jwt_ = std::move(jwt); }

private:
    std::optional<std::string> jwt_;
};
