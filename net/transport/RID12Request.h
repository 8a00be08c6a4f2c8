#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID12Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID12Request(bool isRewardAdv);
    int32_t Rid() const override { return 12; }
    Json GetDebugData() override;
};
