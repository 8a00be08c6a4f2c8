#pragma once

#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The phone's runtime permissions. A request is answered through requestCompleted with the state
// of every permission asked for; here the device answers at once, the camera as the player's
// authorization of it stands (Application::RequestUserAuthorization), anything else granted.
// Main thread only.
class RuntimePermissions {
public:
    static constexpr const char* Camera = "android.permission.CAMERA";

    enum class State : int32_t { Granted = 0, Denied = 1, DeniedAndDontAskAgain = 2 };
    struct Result {
        std::vector<std::pair<std::string, State>> permissions;
    };
    using Handler = Delegate<void(const Result&)>;

    static void Request(const std::vector<std::string>& permissions);
    static MulticastDelegate<void(const Result&)>& requestCompleted();
};

std::string_view RuntimePermissionStateName(RuntimePermissions::State state);

}  // namespace engine
