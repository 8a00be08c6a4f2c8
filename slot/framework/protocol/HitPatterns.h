/*
 * Holds the texts that name win-counting modes and round features, each constant spelled exactly
 * like its value. They are plain character pointers, so compare them by content, for instance
 * against a std::string: == between two of them compares addresses.
 */
#pragma once

namespace Korvane::Protocol {

// How a game's wins are counted; decides how the bet is sent.
struct GameHitPattern {
    static constexpr const char* LeftToRight = "LeftToRight";
    static constexpr const char* RightToLeft = "RightToLeft";
    static constexpr const char* DoubleHit = "DoubleHit";
    static constexpr const char* WaysGame = "WaysGame";
    static constexpr const char* SLOT_777 = "SLOT_777";
};

// Declares ten numbered constants for a prefix. With freeGame_, pasting makes the name freeGame_01
// and the joined literals make its value "freeGame_01", and so on up to freeGame_10. The macro is
// undefined at the end of the header so that it does not leak into includers.
#define KORVANE_HIT_SERIES(prefix)                          \
    static constexpr const char* prefix##01 = #prefix "01"; \
    static constexpr const char* prefix##02 = #prefix "02"; \
    static constexpr const char* prefix##03 = #prefix "03"; \
    static constexpr const char* prefix##04 = #prefix "04"; \
    static constexpr const char* prefix##05 = #prefix "05"; \
    static constexpr const char* prefix##06 = #prefix "06"; \
    static constexpr const char* prefix##07 = #prefix "07"; \
    static constexpr const char* prefix##08 = #prefix "08"; \
    static constexpr const char* prefix##09 = #prefix "09"; \
    static constexpr const char* prefix##10 = #prefix "10";

// Which feature a round triggers; the server's texts.
struct SpecialHitPattern {
    static constexpr const char* baseGame = "baseGame";
    KORVANE_HIT_SERIES(freeGame_)
    KORVANE_HIT_SERIES(bonusGame_)
    KORVANE_HIT_SERIES(reSpin_)
    static constexpr const char* noSpecialHit = "noSpecialHit";
    static constexpr const char* waitingForClient = "waitingForClient";
    static constexpr const char* chooseBySystem = "chooseBySystem";
};

// Adds two more keys to the feature texts; by inheritance the feature names can be reached through
// this type as well.
struct SpecialHitInfo : SpecialHitPattern {
    static constexpr const char* specialHitInfoCount = "specialHitInfoCount";
    static constexpr const char* baseGameReSpin = "baseGameReSpin";
};

#undef KORVANE_HIT_SERIES

}  // namespace Korvane::Protocol
