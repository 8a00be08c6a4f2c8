#pragma once

#include "bingo/common/client/UIDefine.h"

#include <cstdint>

namespace Korvane::Bingo::Halvane {

// The shared names, timings and formats, with this title's forty balls: the Blackout's normal
// gold win runs to ball 39, the last.
class UIDefine : public Client::UIDefine {
public:
    static constexpr int32_t INDEX_GoldenWinNormal_End = 39;
};

}  // namespace Korvane::Bingo::Halvane
