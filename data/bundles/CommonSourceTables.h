#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the common resources read of the data books and the game configuration, bound by the
// lobby shell once the books are loaded.
struct CommonSourceTables {
    // Rows of the avatar book.
    std::function<int32_t()> avatarCount;
    // Keys of the resource book's key list, in order.
    std::function<std::vector<int32_t>()> resourceKeys;
    // Keys of the game book's game-id sheet, in order.
    std::function<std::vector<int32_t>()> gameIds;
    // Data of row 1 of the game book's layout sheet: a JSON array of the lobby's game ids.
    std::function<std::string()> lobbyGameList;
    // The game configuration's lobby theme ("normal" when unset) and its persisted theme record.
    std::function<std::string()> lobbyTheme;
    std::function<std::string()> variantsBundleTempData;
    std::function<void(const std::string&)> setVariantsBundleTempData;
};
