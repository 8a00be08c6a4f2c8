/*
 * Wipes the preference store but carries some values across, so the save must precede the wipe and
 * the rewrite follow it.
 */
#include "app/PlayerPrefsManager.h"

#include "app/PlayerPrefsPermanentKeeper.h"
#include "engine/prefs/PlayerPrefs.h"

namespace BingoUserPrefs {

void PlayerPrefsManager::ClearAllPlayerPrefs() {
    PlayerPrefsPermanentKeeper::SaveTempPrefs();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsPermanentKeeper::ReWritePrefs();
}

}  // namespace BingoUserPrefs
