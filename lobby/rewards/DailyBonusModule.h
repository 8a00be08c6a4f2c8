#pragma once

#include "data/models/IGameModule.h"

#include <cstdint>

class DailyBonusModule : public IGameModule {
public:
    int32_t Day() const { return day_; }
    bool GetStatus() const { return getStatus_; }

    void Initialize() override {}
    void Clear() override {}

private:
    int32_t day_ = 0;
    bool getStatus_ = false;
};
