#pragma once

#include "net/transport/BaseRequestV2.h"
#include "net/transport/GamePlatform.h"
#include "net/transport/LoginPlatform.h"

#include <cstdint>
#include <string>

class RID0Request : public Engine::Net::BaseRequestV2 {
public:
    RID0Request(GamePlatform gamePlatform, LoginPlatform loginPlatform, const std::string& token,
                const std::string& bindSsid);
    int32_t Rid() const override { return 0; }
    Json GetDebugData() override;
};
