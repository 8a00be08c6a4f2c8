#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID92Request : public Engine::Net::BaseRequestV2 {
public:
    RID92Request();
    int32_t Rid() const override { return 92; }
    Json GetDebugData() override;
};
