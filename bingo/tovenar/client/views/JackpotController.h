#pragma once

#include "bingo/common/client/views/JackpotController.h"

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Tovenar {

// Tovenar's jackpot panel: pool 0 opens on the bet's jackpot (bet x denomination x 10,000) and
// pool 1 follows the jackpot value the model reports; bet, denomination and init notices leave
// both alone.
class JackpotController : public Client::JackpotController {
public:
    static const std::vector<int32_t>& Codes();
    // Pool 0's opening value, in cents.
    static uint64_t OpeningPool(int32_t bet, float denom);

    void OnNotify(const Notification& notify) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Bingo::Tovenar
