#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID91Request : public Engine::Net::BaseRequestV2 {
public:
    RID91Request();
    int32_t Rid() const override { return 91; }
    Json GetDebugData() override;
};
