#pragma once

#include "net/transport/BaseRequestV2.h"
#include "net/transport/GamePlatform.h"

#include <cstdint>
#include <string>

class RID1Request : public Engine::Net::BaseRequestV2 {
public:
    RID1Request(GamePlatform gamePlatform, const std::string& account, const std::string& password,
                const std::string& ver, double timezone);
    int32_t Rid() const override { return 1; }
    Json GetDebugData() override;
};
