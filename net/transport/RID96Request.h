#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID96Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID96Request(int32_t questsIndex);
    int32_t Rid() const override { return 96; }
    Json GetDebugData() override;
};
