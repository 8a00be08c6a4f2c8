/*
 * Numbers seven update kinds from 0 to 6 and pairs them with an event class whose behaviour comes
 * from BaseEvent.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Common::Event::EventTable {

enum class PiggyBankUpdate : int32_t {
    OnPiggyBankStateResponse = 0,
    OnPiggyBankIconStateResponse = 1,
    OnPiggyBankPurchasesComplete = 2,
    OnPiggyBankGetMax = 3,
    OnSilverPigCountDown = 4,
    OnGoldPigCountDown = 5,
    OnResetTempAddValue = 6,
};

class PiggyBankEvent : public BaseEvent<PiggyBankUpdate> {};

}  // namespace Common::Event::EventTable
