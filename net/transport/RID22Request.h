#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID22Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID22Request(bool isRewardAdv);
    int32_t Rid() const override { return 22; }
    Json GetDebugData() override;
};
