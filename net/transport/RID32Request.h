#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID32Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID32Request(int32_t rewardValue);
    int32_t Rid() const override { return 32; }
    Json GetDebugData() override;
};
