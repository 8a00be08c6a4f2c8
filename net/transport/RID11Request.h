#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID11Request : public Engine::Net::BaseRequestV2 {
public:
    RID11Request();
    int32_t Rid() const override { return 11; }
    Json GetDebugData() override;
};
