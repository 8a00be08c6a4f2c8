#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>

class RID83Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID83Request(int32_t unLockId);
    int32_t Rid() const override { return 83; }
    Json GetDebugData() override;
};
