#pragma once

#include "bingo/common/client/AutoPlayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bingotest {

// An auto-play extra-ball policy and what it does in the first phase that offers balls.
struct ExtraBallPolicy {
    Korvane::Bingo::Client::AutoPlayManager::ExtraBallType type;
    bool buys, ends;
};

// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
inline std::vector<ExtraBallPolicy> ExtraBallPolicies() {
    using Type = Korvane::Bingo::Client::AutoPlayManager::ExtraBallType;
    return {{Type::BuyAll, true, false}, {Type::BuyNone, false, true}, {Type::Ask, false, false}};
}

inline std::string ExtraBallPolicyName(const ::testing::TestParamInfo<ExtraBallPolicy>& info) {
    using Type = Korvane::Bingo::Client::AutoPlayManager::ExtraBallType;
    switch (info.param.type) {
        case Type::BuyAll: return "BuyAll";
        case Type::BuyNone: return "BuyNone";
        case Type::Ask: return "Ask";
    }
    return "Unknown";
}

}  // namespace bingotest
