#pragma once

#include "app/lobby/LobbyBarWidget.h"

// The game-reward widget of the top bar.
class GameRewardUIObj : public LobbyBarWidget {
public:
    GameRewardUIObj() = default;
    GameRewardUIObj(const GameRewardUIObj& other) = default;
};
