#pragma once

#include "bingo/common/client/UIDefine.h"

#include <cstdint>

namespace Korvane::Bingo::Mirazel {

// The shared names, timings and formats, with this title's forty balls (the normal gold win runs
// to ball 39, the last) and no jackpot score.
class UIDefine : public Client::UIDefine {
public:
    static constexpr int32_t INDEX_GoldenWinNormal_End = 39;
    static constexpr int32_t SCORE_Jackpot = 0;
};

}  // namespace Korvane::Bingo::Mirazel
