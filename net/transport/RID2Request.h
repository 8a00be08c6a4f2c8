#pragma once

#include "net/transport/BaseRequestV2.h"
#include "net/transport/LoginPlatform.h"

#include <cstdint>
#include <string>

class RID2Request : public Engine::Net::BaseRequestV2 {
public:
    RID2Request(LoginPlatform loginPlatform, const std::string& token);
    int32_t Rid() const override { return 2; }
    Json GetDebugData() override;
};
