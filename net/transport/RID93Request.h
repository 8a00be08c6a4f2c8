#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID93Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID93Request(Json Data);
    int32_t Rid() const override { return 93; }
    Json GetDebugData() override;
};
