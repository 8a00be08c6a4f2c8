#pragma once

#include "ui/core/PlainPanel.h"

// The daily bonus of consecutive login days.
class DailyBonusPanel : public PlainPanel<PanelType::DailyBounsPanel> {};
