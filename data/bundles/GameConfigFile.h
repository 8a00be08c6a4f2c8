#pragma once

#include "data/bundles/AssetBundleDate.h"
#include "net/json/Json.h"

#include <map>
#include <optional>
#include <string>

// The slot and bingo game lists: a JSON object of bundle names, each with "hash" and "crc".
class GameConfigFile {
public:
    // Adds every entry to `table`; false (nothing added) for a body that is not a game list. An
    // entry without a numeric "crc" is stored with CRC 0.
    static bool Read(const Json& config, std::map<std::string, AssetBundleDate>& table);
    static bool Read(const std::string& text, std::map<std::string, AssetBundleDate>& table);
    // The text of a quoted JSON string; none for any other value.
    static std::optional<std::string> quotedText(const Json& value);
};
