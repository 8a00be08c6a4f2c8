#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>
#include <string>
#include <vector>

class RID62Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID62Request(const std::vector<std::string>& sendlist);
    int32_t Rid() const override { return 62; }
    Json GetDebugData() override;
};
