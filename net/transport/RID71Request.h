#pragma once

#include "net/transport/BaseRequestV2.h"

#include <cstdint>
#include <string>

class RID71Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID71Request(const std::string& id);
    int32_t Rid() const override { return 71; }
    Json GetDebugData() override;
};
