#pragma once

#include "net/transport/NetBaseEvent.h"
#include "net/transport/NetMaskData.h"

namespace Engine::Net {

enum class NetMaskEventType { OPEN = 0, CLOSE = 1 };

class NetMaskEvent : public NetBaseEvent<NetMaskEvent> {
public:
    NetMaskEvent() = default;
    NetMaskEvent(NetMaskEventType evtType, NetMaskData data) : EvtType(evtType), Data(std::move(data)) {}

    NetMaskEventType EvtType = NetMaskEventType::OPEN;
    NetMaskData Data;
};

}  // namespace Engine::Net
