#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A game's settings as the lobby server sends them with the game.
class GameSetting {
public:
    enum class GameTagEnum { NONE = 0, NEW = 1, HOT = 2, LIMIT = 3, ACTIVITY = 4 };
    enum class BigWinShareTarget { FB = 0, LINE = 1, DOWNLOAD = 2 };

    int32_t critical = 0;
    int32_t winning = 0;
    int32_t stable = 0;
    int64_t lowBalance = 0;
    int32_t lowVIP = 0;
    std::string gameTag;
    int32_t iconType = 0;
    std::string specialIcon;
    std::string minLobbyVersion;
    std::vector<std::string> featureDisplayKey;
    int32_t iconDirectional = 0;
    std::vector<std::string> openArea;
    int32_t shareOption = 0;
    int32_t shareMultiple = 0;
    std::vector<std::string> bindCheckList;

    // NONE for an empty or unknown tag; the name is matched ignoring case.
    GameTagEnum GameSettingTag() const;
    // Whether this app version is at least `minLobbyVersion`.
    bool IsMatchMininumVersion() const;

    // Dot-separated numbers compared part by part; a missing part counts as 0. False for an empty
    // minimum or a part that is not a number.
    static bool MatchMinimumVersion(std::string_view appVersion, std::string_view minimum);
};
