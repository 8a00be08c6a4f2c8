#pragma once

#include "ui/core/PlainPanel.h"

// The player's settings: sound, language, account.
class SettingPanel : public PlainPanel<PanelType::SettingPanel> {};
