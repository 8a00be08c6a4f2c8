/*
 * Numbers seven update kinds from 0 to 6 for an event class built on BaseEvent.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Common::Event::EventTable {

enum class UserUpdate : int32_t {
    MONEY = 0,
    FBHead = 1,
    BAR = 2,
    GameRewards = 3,
    EXP = 4,
    LEVEL = 5,
    AvatarIndex = 6,
};

class UserDataEvent : public BaseEvent<UserUpdate> {};

}  // namespace Common::Event::EventTable
