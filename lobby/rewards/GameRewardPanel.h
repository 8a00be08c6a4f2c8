#pragma once

#include "ui/core/PlainPanel.h"

// The game rewards earned in play, collected in the lobby.
class GameRewardPanel : public PlainPanel<PanelType::GameRewardsPanel> {};
