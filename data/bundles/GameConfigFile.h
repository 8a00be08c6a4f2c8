#pragma once

#include "data/bundles/AssetBundleDate.h"

#include <map>
#include <string>

// The slot and bingo game lists: a JSON object of bundle names, each with "hash" and "crc".
class GameConfigFile {
public:
    // Adds every entry to `table`; false (nothing added) for a body that is not a game list. An
    // entry without a numeric "crc" is stored with CRC 0.
    static bool Read(const std::string& text, std::map<std::string, AssetBundleDate>& table);
};
