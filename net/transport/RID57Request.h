#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID57Request : public Engine::Net::BaseRequestV2 {
public:
    RID57Request();
    int32_t Rid() const override { return 57; }
    Json GetDebugData() override;
};
