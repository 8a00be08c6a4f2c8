#pragma once

#include "ui/core/PlainPanel.h"

// The thanks for a purchase, with what it brought.
class PurchaseCompletePanel : public PlainPanel<PanelType::PurchaseCompletePanel> {};
