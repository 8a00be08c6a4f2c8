#pragma once

#include "bingo/common/client/views/JackpotController.h"

#include <cstdint>

namespace Korvane::Bingo::Fennick {

// Fennick's meters: 0 the blackout jackpot, set up for the bet as the game opens and shown by the
// bet level, 1 the shared jackpot pool.
class JackpotController : public Client::JackpotController {
public:
    JackpotController() {
        jackpotMeter_ = 1;
        blackoutMeter_ = 0;
    }
    // The blackout pool at the model's bet, in hundredths: a tenth at bet 1, a fifth at bet 2,
    // the whole pool at any other bet.
    static uint64_t ChangeDifferenceBet(uint64_t r_uScore);

protected:
    void Start() override;
    uint64_t BlackoutForBet(uint64_t score) const override { return ChangeDifferenceBet(score); }
};

}  // namespace Korvane::Bingo::Fennick
