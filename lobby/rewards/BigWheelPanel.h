#pragma once

#include "ui/core/PlainPanel.h"

// The big wheel: its spin and the prizes of the day.
class BigWheelPanel : public PlainPanel<PanelType::BigWheelPanel> {};
