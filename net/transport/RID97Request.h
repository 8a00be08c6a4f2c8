#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID97Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID97Request(int32_t questsIndex);
    int32_t Rid() const override { return 97; }
    Json GetDebugData() override;
};
