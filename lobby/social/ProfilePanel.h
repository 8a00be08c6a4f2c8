#pragma once

#include "ui/core/PlainPanel.h"

// The player's profile: name, avatar, level and records.
class ProfilePanel : public PlainPanel<PanelType::ProfilePanel> {};
