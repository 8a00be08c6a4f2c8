#pragma once

#include "engine/reflect/Any.h"
#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID10Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID10Request(const engine::ObjectArray& message);
    int32_t Rid() const override { return 10; }
    Json GetDebugData() override;
};
