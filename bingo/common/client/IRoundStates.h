#pragma once

#include <cstdint>

namespace Korvane::Bingo::Client {

// What the controller hands the extra-ball and wild-ball states besides the state contract.
class IExtraBallState {
public:
    virtual ~IExtraBallState() = default;
    virtual void ExtraBallClicked(int32_t) {}
    virtual void ExtraBallReadyOver() {}
    virtual void UseWinningNo() {}
    virtual void SetbIsSqueeze(bool) {}
};

// What the controller hands the settlement and jackpot states at the end of the win count.
class ISettlementState {
public:
    virtual ~ISettlementState() = default;
    virtual void TakeWinOver() = 0;
    virtual void BonusAdded() {}
};

}  // namespace Korvane::Bingo::Client
