#pragma once

#include "ui/core/PanelSettingBase.h"
#include "ui/core/PanelTypes.h"

#include <memory>

// The reward panels' gates: whether a panel may open now, asked by the panel manager before it
// opens one. Outside the start-up flow (pop type Init) most of them always allow.
namespace RewardPanelSettings {
// The gate of a reward panel; none for the other panels.
std::unique_ptr<PanelSettingBase> ForPanel(PanelType type);
}  // namespace RewardPanelSettings
