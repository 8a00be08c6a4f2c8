#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID101Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID101Request(Json receipt);
    int32_t Rid() const override { return 101; }
    Json GetDebugData() override;
};
