/*
 * Carries two preference values across a wipe in one process-wide snapshot. SaveTempPrefs fills it
 * and ReWritePrefs writes it back, so they must run in that order.
 */
#include "data/models/PlayerPrefsPermanentKeeper.h"

#include "data/models/PlayerPrefsPermanentName.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <optional>
#include <string>

using engine::PlayerPrefs;

namespace {

// An empty optional means the key was absent, which is different from a stored empty string or 0.
struct Kept {
    std::optional<std::string> clearCache;
    std::optional<int32_t> playerLanguage;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

}  // namespace

namespace BingoUserPrefs {

void PlayerPrefsPermanentKeeper::SaveTempPrefs() {
    Kept& kept = TheKept();
    // Drops the previous snapshot, so a key deleted since then is not brought back by the next
    // rewrite.
    kept = {};
    if (PlayerPrefs::HasKey(PlayerPrefsPermanentName::ClearCache))
        kept.clearCache = PlayerPrefs::GetString(PlayerPrefsPermanentName::ClearCache);
    if (PlayerPrefs::HasKey(PlayerPrefsPermanentName::PlayerLanguage))
        kept.playerLanguage = PlayerPrefs::GetInt(PlayerPrefsPermanentName::PlayerLanguage);
}

void PlayerPrefsPermanentKeeper::ReWritePrefs() {
    const Kept& kept = TheKept();
    if (kept.clearCache) PlayerPrefs::SetString(PlayerPrefsPermanentName::ClearCache, *kept.clearCache);
    if (kept.playerLanguage) PlayerPrefs::SetInt(PlayerPrefsPermanentName::PlayerLanguage, *kept.playerLanguage);
}

}  // namespace BingoUserPrefs
