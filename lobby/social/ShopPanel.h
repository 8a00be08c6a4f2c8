#pragma once

#include "ui/core/PlainPanel.h"

// The shop's products.
class ShopPanel : public PlainPanel<PanelType::ShopPanel> {};
