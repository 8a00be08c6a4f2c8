#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID31Request : public Engine::Net::BaseRequestV2 {
public:
    RID31Request();
    int32_t Rid() const override { return 31; }
    Json GetDebugData() override;
};
