#pragma once

#include "bingo/common/client/views/JackpotController.h"

namespace Korvane::Bingo::Mirazel {

// Mirazel's meters: 0 the blackout jackpot, set up for the bet as the game opens, 1 the shared
// jackpot pool.
class JackpotController : public Client::JackpotController {
public:
    JackpotController() {
        jackpotMeter_ = 1;
        blackoutMeter_ = 0;
    }

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Mirazel
