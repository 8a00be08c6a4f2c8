#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID18Request : public Engine::Net::BaseRequestV2 {
public:
    RID18Request();
    int32_t Rid() const override { return 18; }
    Json GetDebugData() override;
};
