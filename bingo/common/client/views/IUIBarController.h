#pragma once

#include "bingo/common/client/GameState.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

// The top and bottom bars: told the scene on each switch (1 bonus, 0 base). The bottom bar also
// follows the states and holds the denomination button.
class IUIBarController {
public:
    virtual ~IUIBarController() = default;
    virtual void SetScene(int32_t iScene) = 0;
    virtual void StateEnter(GameState) {}
    virtual void StateExit(GameState) {}
    virtual void ActiveDenomButton() {}
    virtual void DeActiveDenomButton() {}
};

}  // namespace Korvane::Bingo::Client
