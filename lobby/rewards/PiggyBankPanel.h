#pragma once

#include "ui/core/PlainPanel.h"

// The gold and silver piggy banks and their offers.
class PiggyBankPanel : public PlainPanel<PanelType::PiggyBankPanel> {};
