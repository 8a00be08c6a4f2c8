#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID181Request : public Engine::Net::BaseRequestV2 {
public:
    RID181Request(int32_t money, int32_t activity);
    int32_t Rid() const override { return 181; }
    Json GetDebugData() override;
};
