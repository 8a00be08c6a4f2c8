#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID111Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID111Request(Json Data);
    int32_t Rid() const override { return 111; }
    Json GetDebugData() override;
};
