#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID182Request : public Engine::Net::BaseRequestV2 {
public:
    RID182Request(int32_t level, float exp);
    int32_t Rid() const override { return 182; }
    Json GetDebugData() override;
};
