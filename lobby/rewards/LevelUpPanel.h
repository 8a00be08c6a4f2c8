#pragma once

#include "ui/core/PlainPanel.h"

#include <string>

// The level-up panel, and what it tells the rest of the lobby.
class LevelUpPanel : public PlainPanel<PanelType::LevelUpPanel> {
public:
    static constexpr const char* SuspendKey = "LevelUpPanel";

    // Lifts the game suspension held while the level-up panel showed.
    static void NotifyLevelUpComplete();
    // After the level-up panel has closed: sets the unlock pop-up flag and opens the unlock-game
    // panel, which shows the game the new level opens, if any.
    static void CheckGameUnlock();
    // Makes the unlock-game panel send this panel's completion notice.
    static void BindHooks();
};
