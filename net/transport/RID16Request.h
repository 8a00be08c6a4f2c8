#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID16Request : public Engine::Net::BaseRequestV2 {
public:
    RID16Request();
    int32_t Rid() const override { return 16; }
    Json GetDebugData() override;
};
