/*
 * Defines a callback channel keyed by big-wheel responses, with registration and dispatch
 * inherited from BaseEvent.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Common::Event::EventTable {

enum class BigWheelUpdate : int32_t {
    OnBigWheelStateResponse = 0,
    OnBigWheelIconStateResponse = 1,
};

class BigWheelEvent : public BaseEvent<BigWheelUpdate> {};

}  // namespace Common::Event::EventTable
