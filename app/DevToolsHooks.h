#pragma once

#include <functional>

// The developer tools' entry points, which the program reaches only when started for development
// (--dev). The tools' library joins them when a program links it; unjoined, nothing opens.
struct DevToolsHooks {
    // At start-up, before the first scene: what collects the whole run's log.
    std::function<void()> start;
    // Opens the debug panel over the lobby; false when there is no lobby to open it over.
    std::function<bool()> openDebugPanel;

    static DevToolsHooks& Instance() {
        static DevToolsHooks hooks;
        return hooks;
    }
};
