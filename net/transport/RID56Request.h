#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID56Request : public Engine::Net::BaseRequestV2 {
public:
    RID56Request();
    int32_t Rid() const override { return 56; }
    Json GetDebugData() override;
};
