#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID81Request : public Engine::Net::BaseRequestV2 {
public:
    RID81Request();
    int32_t Rid() const override { return 81; }
    Json GetDebugData() override;
};
