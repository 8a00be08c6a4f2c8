#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID61Request : public Engine::Net::BaseRequestV2 {
public:
    RID61Request();
    int32_t Rid() const override { return 61; }
    Json GetDebugData() override;
};
