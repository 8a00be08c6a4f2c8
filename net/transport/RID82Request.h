#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID82Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID82Request(int32_t AvatarId);
    int32_t Rid() const override { return 82; }
    Json GetDebugData() override;
};
