/*
 * Translates title ids to names and back through one table, where a name's position is its id.
 */
#include "bingo/base/BingoProtocol.h"

#include <array>

namespace BingoProtocol {
namespace {
// Entries must keep the order of GameType without gaps: Halvane is 7 because it stands at index 7.
constexpr std::array<std::string_view, 13> kNames = {
    "ALL_GAME", "Tavrenna", "VideoBingo", "Tovenar",   "Pruvel",  "Quenmoor",    "Birrolet",
    "Halvane",  "Gastovin", "Fennick",    "Birrolet2", "Mirazel", "TOTAL_GAMES",
};
}  // namespace

std::string GameTypeName(GameType type) {
    auto index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size()))
        return std::string(kNames[static_cast<size_t>(index)]);
    // An id outside the table, such as 13 or -1, becomes "13" or "-1".
    return std::to_string(index);
}

std::optional<GameType> GameTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<GameType>(i);
    }
    return std::nullopt;
}

}  // namespace BingoProtocol
