#pragma once

#include "engine/reflect/Any.h"
#include "net/transport/NetBaseEvent.h"

namespace Engine::Net {

enum class NetConnectErrorType {
    RESULT_IS_NULL = 0,
    RESULT_JSON_DECODE_ERROR = 1,
    NO_STATUS = 2,
    EXCEPTION_STATUS = 3,
    ERROR_TYPE_CMD_STATUS = 4,
    ERROR_TYPE_STRINGIFY = 5,
};

// A transport failure; Param holds what the failure carries (empty when none).
class NetConnectErrorEvent : public NetBaseEvent<NetConnectErrorEvent> {
public:
    NetConnectErrorEvent() = default;
    NetConnectErrorEvent(NetConnectErrorType errType, engine::ObjectArray param)
        : ErrType(errType), Param(std::move(param)) {}

    NetConnectErrorType ErrType = NetConnectErrorType::RESULT_IS_NULL;
    engine::ObjectArray Param;
};

}  // namespace Engine::Net
