#pragma once

namespace BingoUserPrefs {

// Holds the permanent values while the store is wiped.
class PlayerPrefsPermanentKeeper {
public:
    static void SaveTempPrefs();
    // Writes back what was kept; a key that was absent stays absent.
    static void ReWritePrefs();
};

}  // namespace BingoUserPrefs
