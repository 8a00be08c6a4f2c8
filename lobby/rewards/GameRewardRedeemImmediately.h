#pragma once

#include "ui/core/PlainPanel.h"

// A game reward redeemed at once, as soon as it is earned.
class GameRewardRedeemImmediately : public PlainPanel<PanelType::GameRewardRedeemImmediately> {};
