#pragma once

#include "engine/loop/Coroutine.h"
#include "ui/core/PanelManagerHooks.h"

// Puts the lobby's bars and panels in place at start-up: the suspend relay behind the data
// layer's and the panel manager's suspend hooks, and, where nothing else has installed them, the
// panel gates and layouts and the panel manager's reads of the advert book, the shop, the player
// and the app root.
class LobbyPanels {
public:
    static void Install();
    // The built-in layout of a lobby panel, by its template name under "prefabs/LobbyPanels/".
    static engine::Coroutine LoadBuiltInLayout(PanelBundleRequest& request);
    // Lets go of the layout when its panel closes; the next opening reads it again.
    static void UnloadBuiltInLayout(PanelBundleRequest& request);
};
