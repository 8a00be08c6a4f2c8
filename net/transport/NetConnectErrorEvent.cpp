/*
 * Registers the error event and its enum with the reflection and JSON layers, giving ErrType the
 * JSON name "Type".
 */
#include "net/transport/NetConnectErrorEvent.h"

#include "net/json/JsonMapper.h"

// The numbers repeat the enumerators' values in the header, so the two lists have to change
// together.
ENGINE_ENUM(Engine::Net::NetConnectErrorType, "Engine.Net.NetConnectErrorType",
            {{0, "RESULT_IS_NULL"},
             {1, "RESULT_JSON_DECODE_ERROR"},
             {2, "NO_STATUS"},
             {3, "EXCEPTION_STATUS"},
             {4, "ERROR_TYPE_CMD_STATUS"},
             {5, "ERROR_TYPE_STRINGIFY"}});

ENGINE_TYPE(Engine::Net::NetConnectErrorEvent, "Engine.Net.NetConnectErrorEvent") {
    using Engine::Net::NetConnectErrorEvent;
    JsonMapper::Field(type, "ErrType", &NetConnectErrorEvent::ErrType, {JsonNameAttribute("Type")});
    JsonMapper::Field(type, "Param", &NetConnectErrorEvent::Param, {JsonNameAttribute("Param")});
}
