#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID21Request : public Engine::Net::BaseRequestV2 {
public:
    RID21Request();
    int32_t Rid() const override { return 21; }
    Json GetDebugData() override;
};
