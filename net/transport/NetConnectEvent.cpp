/*
 * Registers the connection event for reflection and JSON, where EvtType goes by the name "Type";
 * its enum table is empty because the enum has no enumerators.
 */
#include "net/transport/NetConnectEvent.h"

#include "net/json/JsonMapper.h"

ENGINE_ENUM(Engine::Net::NetConnectType, "Engine.Net.NetConnectType", {});

ENGINE_TYPE(Engine::Net::NetConnectEvent, "Engine.Net.NetConnectEvent") {
    using Engine::Net::NetConnectEvent;
    JsonMapper::Field(type, "EvtType", &NetConnectEvent::EvtType, {JsonNameAttribute("Type")});
    JsonMapper::Field(type, "Param", &NetConnectEvent::Param, {JsonNameAttribute("Param")});
}
