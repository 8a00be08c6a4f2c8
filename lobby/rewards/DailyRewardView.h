#pragma once

#include "app/lobby/LobbyBarWidget.h"

// The daily bonus and daily bingo drawer of the bottom bar.
class DailyRewardView : public LobbyBarWidget {
public:
    DailyRewardView() = default;
    DailyRewardView(const DailyRewardView& other) = default;

    // Opens the drawer and tells the lobby it is open (LobbyUpdate.OnDailyRewardSwitch, true).
    void Show();
    void OnClick() override { Show(); }
};
