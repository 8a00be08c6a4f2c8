#pragma once

#include "ui/core/PlainPanel.h"

// The daily bingo card and its purchase.
class DailyBingoPanel : public PlainPanel<PanelType::DailyBingoPanel> {};
