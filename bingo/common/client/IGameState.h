#pragma once

#include "bingo/base/Notification.h"
#include "bingo/common/client/ButtonMessage.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

// What the controller hands a state besides the machine's enter, exit and update.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual void OnNotify(const Notification& notify) = 0;
    virtual void IOButtonEvent(int32_t r_iButtonID, bool r_bPressed) = 0;
    virtual void ButtonClicked(ButtonMessage message) = 0;
    virtual void Action(InputAction action) = 0;
    virtual void SwitchButtonLight(bool bSwitch) = 0;
};

}  // namespace Korvane::Bingo::Client
