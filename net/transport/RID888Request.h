#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID888Request : public Engine::Net::BaseRequestV2 {
public:
    RID888Request();
    int32_t Rid() const override { return 888; }
    Json GetDebugData() override;
};
