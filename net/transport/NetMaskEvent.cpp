/*
 * Registers the mask event and its OPEN and CLOSE kinds for reflection and JSON, with its data as
 * a field.
 */
#include "net/transport/NetMaskEvent.h"

#include "net/json/JsonMapper.h"

ENGINE_ENUM(Engine::Net::NetMaskEventType, "Engine.Net.NetMaskEventType", {{0, "OPEN"}, {1, "CLOSE"}});

ENGINE_TYPE(Engine::Net::NetMaskEvent, "Engine.Net.NetMaskEvent") {
    using Engine::Net::NetMaskEvent;
    JsonMapper::Field(type, "EvtType", &NetMaskEvent::EvtType);
    JsonMapper::Field(type, "Data", &NetMaskEvent::Data);
}
