#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ReelBench {

// A result for five columns of 30 symbols, and the win cell the win display names, read from
// the win model as the game's own source reads it. Registered by the reel benchmark.
struct FixedResult : Korvane::Slot::IReelDataSource {
    std::shared_ptr<Korvane::Slot::WinProxy> winProxy;  // injected
    std::vector<Korvane::Slot::ReelStrip> reelStrips;
    FixedResult() {
        for (int32_t c = 0; c < 5; ++c) {
            std::vector<int32_t> ids;
            for (int32_t i = 0; i < 30; ++i) ids.push_back((i * 7 + c) % 10);
            reelStrips.push_back(std::make_shared<std::vector<int32_t>>(ids));
        }
    }
    std::vector<int32_t> rngInfo() const override { return {3, 14, 15, 9, 26}; }
    std::vector<Korvane::Slot::ReelStrip> strips() const override { return reelStrips; }
    int32_t screenRowCount(int32_t) const override { return 3; }
    std::vector<Korvane::Slot::ReelStrip> baseGameStrips() const override { return reelStrips; }
    bool haveWin() const override { return winProxy && winProxy->haveWin; }
    engine::Vector2 winSymbolChangePos() const override {
        return winProxy ? winProxy->winSymbolChangePos : engine::Vector2{};
    }
};

}  // namespace ReelBench
