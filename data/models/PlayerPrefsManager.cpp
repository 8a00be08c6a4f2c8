/*
 * Wipes the player prefs between a save and a rewrite of the permanent keys; the save must precede
 * DeleteAll, or there is nothing left to keep.
 */
#include "data/models/PlayerPrefsManager.h"

#include "data/models/PlayerPrefsPermanentKeeper.h"
#include "engine/prefs/PlayerPrefs.h"

namespace BingoUserPrefs {

void PlayerPrefsManager::ClearAllPlayerPrefs() {
    PlayerPrefsPermanentKeeper::SaveTempPrefs();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsPermanentKeeper::ReWritePrefs();
}

}  // namespace BingoUserPrefs
