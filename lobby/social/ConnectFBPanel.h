#pragma once

#include "ui/core/PlainPanel.h"

// The invitation to connect the account to the social network.
class ConnectFBPanel : public PlainPanel<PanelType::ConnectFBPanel> {};
