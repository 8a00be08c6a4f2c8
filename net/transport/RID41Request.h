#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID41Request : public Engine::Net::BaseRequestV2 {
public:
    RID41Request();
    int32_t Rid() const override { return 41; }
    Json GetDebugData() override;
};
