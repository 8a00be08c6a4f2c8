#pragma once

#include "engine/reflect/Any.h"
#include "net/transport/NetBaseEvent.h"

namespace Engine::Net {

// No value is defined: nothing raises connection notices yet.
enum class NetConnectType {};

class NetConnectEvent : public NetBaseEvent<NetConnectEvent> {
public:
    NetConnectEvent() = default;
    NetConnectEvent(NetConnectType evtType, engine::ObjectArray param) : EvtType(evtType), Param(std::move(param)) {}

    NetConnectType EvtType{};
    engine::ObjectArray Param;
};

}  // namespace Engine::Net
