#pragma once

namespace BingoUserPrefs {

class PlayerPrefsManager {
public:
    // Deletes every key but "ClearCache" and "PlayerLanguage".
    static void ClearAllPlayerPrefs();
};

}  // namespace BingoUserPrefs
