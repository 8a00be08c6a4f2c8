#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID33Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID33Request(bool isRewardAdv);
    int32_t Rid() const override { return 33; }
    Json GetDebugData() override;
};
