#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID23Request : public Engine::Net::BaseRequestV2 {
public:
    RID23Request(int32_t level, float exp, bool isRewardAdv);
    int32_t Rid() const override { return 23; }
    Json GetDebugData() override;
};
