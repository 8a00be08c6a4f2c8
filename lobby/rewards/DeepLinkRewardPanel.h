#pragma once

#include "ui/core/PlainPanel.h"

// The reward a deep link brought into the lobby.
class DeepLinkRewardPanel : public PlainPanel<PanelType::DeepLinkRewardPanel> {};
