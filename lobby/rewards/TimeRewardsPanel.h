#pragma once

#include "ui/core/PlainPanel.h"

// The time rewards collected while the player waits.
class TimeRewardsPanel : public PlainPanel<PanelType::TimeRewardsPanel> {};
