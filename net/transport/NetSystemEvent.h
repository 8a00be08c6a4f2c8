#pragma once

#include "net/json/Json.h"
#include "net/transport/NetBaseEvent.h"

namespace Engine::Net {

// The channel of the "sys" element a server may attach to a reply entry; it shares the list of
// NetBaseEvent<Json>.
class NetSystemEvent : public NetBaseEvent<Json> {
public:
    NetSystemEvent() = default;
};

}  // namespace Engine::Net
