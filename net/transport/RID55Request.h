#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID55Request : public Engine::Net::BaseRequestV2 {
public:
    RID55Request();
    int32_t Rid() const override { return 55; }
    Json GetDebugData() override;
};
