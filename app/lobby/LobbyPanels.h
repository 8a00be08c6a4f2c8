#pragma once

#include "engine/loop/Coroutine.h"
#include "ui/core/PanelManagerHooks.h"

// Puts the lobby's bars and panels in place at start-up: the suspend relay behind the data
// layer's and the panel manager's suspend hooks, and the panel gates and layouts where nothing
// else has installed them.
class LobbyPanels {
public:
    static void Install();
    // The built-in layout of a lobby panel, by its template name under "prefabs/LobbyPanels/".
    static engine::Coroutine LoadBuiltInLayout(PanelBundleRequest& request);
};
