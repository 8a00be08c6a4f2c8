#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID58Request : public Engine::Net::BaseRequestV2 {
public:
    RID58Request();
    int32_t Rid() const override { return 58; }
    Json GetDebugData() override;
};
