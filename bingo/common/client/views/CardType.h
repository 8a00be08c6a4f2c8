#pragma once

#include <cstdint>

namespace Korvane::Bingo::Client {

// A card view's role. Stored in scene files; do not renumber.
enum class CardType : int32_t { SmallCard = 0, FourCard = 1, MainCard = 2 };

}  // namespace Korvane::Bingo::Client
