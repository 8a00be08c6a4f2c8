#pragma once

#include "bingo/common/math/ChangeCardNumbersArgs.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace BingoMath {

// What the game server asks of a math that replays recorded plays; Bonus is what the title
// records of one card's bonus game.
template <class Bonus>
class IEmulatorMathT {
public:
    using ChangeCardNumbersHandler = std::function<void(const ChangeCardNumbersArgs&)>;

    virtual ~IEmulatorMathT() = default;
    // Returns an id for RemoveChangeCardNumbersHandler.
    virtual int32_t AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) = 0;
    virtual void RemoveChangeCardNumbersHandler(int32_t id) = 0;
    virtual bool IsEmulator() const = 0;
    // The recorded bonus games of this play, per card id.
    virtual const std::map<int32_t, std::vector<Bonus>>& BonusDataSet() const = 0;
};

}  // namespace BingoMath
