#pragma once

#include "bingo/common/math/ChangeCardNumbersArgs.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace MathDLL_QLV003::Core {

using ChangeCardNumbersArgs = BingoMath::ChangeCardNumbersArgs;

// What the game server asks of a math that replays recorded rounds.
class IEmulatorMath {
public:
    using ChangeCardNumbersHandler = std::function<void(const ChangeCardNumbersArgs&)>;

    virtual ~IEmulatorMath() = default;
    // Returns an id for RemoveChangeCardNumbersHandler.
    virtual int32_t AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) = 0;
    virtual void RemoveChangeCardNumbersHandler(int32_t id) = 0;
    virtual bool IsEmulator() const = 0;
    // The recorded bonus-game balls of this round, per card id.
    virtual const std::map<int32_t, std::vector<int32_t>>& BonusDataSet() const = 0;
};

}  // namespace MathDLL_QLV003::Core
