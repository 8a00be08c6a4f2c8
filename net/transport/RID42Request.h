#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID42Request : public Engine::Net::BaseRequestV2 {
public:
    RID42Request();
    int32_t Rid() const override { return 42; }
    Json GetDebugData() override;
};
