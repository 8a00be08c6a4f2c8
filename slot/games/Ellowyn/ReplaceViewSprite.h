#pragma once

#include <cstdint>

namespace Korvane::Slot::Ellowyn {

// The five layers of a replacement cell; stored in scenes, do not renumber.
enum class ReplaceViewSprite : int32_t {
    originalSymbol = 0,
    repalceSymbol = 1,
    shatter = 2,
    background = 3,
    background_dark = 4,
};

}  // namespace Korvane::Slot::Ellowyn
