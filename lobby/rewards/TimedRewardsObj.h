#pragma once

#include "app/lobby/LobbyBarWidget.h"

// The time-reward collect widget of the bar.
class TimedRewardsObj : public LobbyBarWidget {
public:
    TimedRewardsObj() = default;
    TimedRewardsObj(const TimedRewardsObj& other) = default;
};
