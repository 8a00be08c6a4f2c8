/*
 * Declares a request with rid 0 whose payload comes whole from the caller's object array.
 */
#pragma once

#include "engine/reflect/Any.h"
#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RIDxxxRequest : public Engine::Net::BaseRequestV2 {
public:
    explicit RIDxxxRequest(const engine::ObjectArray& message);
    int32_t Rid() const override { return 0; }
    Json GetDebugData() override;
};
