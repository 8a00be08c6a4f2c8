/*
 * Defines the deep link updates and their channel type, which EventManager creates and hands out.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Common::Event::EventTable {

enum class DeepLinkUpdate : int32_t {
    OnDeepLinkTrigger = 0,
    OnDeepLinkCollect = 1,
    OnDeepLinkClose = 2,
    OnDeepLinkDirectClose = 3,
};

class DeepLinkEvent : public BaseEvent<DeepLinkUpdate> {};

}  // namespace Common::Event::EventTable
