#include "engine/device/RuntimePermissions.h"

#include "engine/device/Application.h"

namespace engine {

MulticastDelegate<void(const RuntimePermissions::Result&)>& RuntimePermissions::requestCompleted() {
    static MulticastDelegate<void(const Result&)> event;
    return event;
}

void RuntimePermissions::Request(const std::vector<std::string>& permissions) {
    Result result;
    for (const std::string& permission : permissions) {
        State state = State::Granted;
        if (permission == Camera) {
            Application::RequestUserAuthorization(UserAuthorization::WebCam);
            if (!Application::HasUserAuthorization(UserAuthorization::WebCam)) state = State::Denied;
        }
        result.permissions.emplace_back(permission, state);
    }
    requestCompleted().Invoke(result);
}

std::string_view RuntimePermissionStateName(RuntimePermissions::State state) {
    switch (state) {
        case RuntimePermissions::State::Granted: return "Granted";
        case RuntimePermissions::State::Denied: return "Denied";
        case RuntimePermissions::State::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
    }
    return "Denied";
}

}  // namespace engine
