#pragma once

#include <cstdint>

namespace RIZori::Tovenar {

// The model's pattern ids are the pay table's; the whole card is Blackout.
enum class EnumPatternID : int32_t {
    None = -1,
    BottomOneLine = 0,
    CenterOneLine,
    TopOneLine,
    AntiVictory,
    Pillar,
    Pyramid,
    Horn,
    Checker,
    RailTwoLine,
    BottomTwoLine,
    TopTwoLine,
    DoubleT,
    LuckyHat,
    DoubleH,
    SuperSquare,
    Blackout,
    All,
};

}  // namespace RIZori::Tovenar
