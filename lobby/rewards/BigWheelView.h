#pragma once

#include "app/lobby/LobbyBarWidget.h"

// A big-wheel button of the top or the bottom bar.
class BigWheelView : public LobbyBarWidget {
public:
    BigWheelView() = default;
    BigWheelView(const BigWheelView& other) = default;
};
