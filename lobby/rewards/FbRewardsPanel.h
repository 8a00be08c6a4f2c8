#pragma once

#include "ui/core/PlainPanel.h"

// The reward for the first social-network login.
class FbRewardsPanel : public PlainPanel<PanelType::FbRewardsPanel> {};
