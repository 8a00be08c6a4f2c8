#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>
#include <string>

class RID3Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID3Request(const std::string& token);
    int32_t Rid() const override { return 3; }
    Json GetDebugData() override;
};
