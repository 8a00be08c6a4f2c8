#pragma once

#include "ui/effects/AnimManagerBasic.h"

// An animation of the game-reward panels, played and stopped by the base triggers; no panel uses
// it yet.
class GameRewardAnimMag : public AnimManagerBasic {
public:
    GameRewardAnimMag() = default;
    GameRewardAnimMag(const GameRewardAnimMag& other) = default;
};
