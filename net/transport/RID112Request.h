#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID112Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID112Request(int32_t adsType);
    int32_t Rid() const override { return 112; }
    Json GetDebugData() override;
};
