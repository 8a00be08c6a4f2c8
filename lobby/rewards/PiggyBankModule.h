#pragma once

#include "data/models/IGameModule.h"

#include <cstdint>

class PiggyBankModule : public IGameModule {
public:
    static constexpr const char* PiggyBankReceipt = "PiggyBankReceipt";

    // 0 empty, 1 filling, 2 full.
    int32_t curSilverPigState = 0;
    int32_t curGoldPigState = 0;

    // A store purchase of a pig whose receipt the server has not taken yet.
    bool CheckUnfinishedPurchase() const;

    void Initialize() override {}
    void Clear() override {}
};
