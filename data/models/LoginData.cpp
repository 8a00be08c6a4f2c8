/*
 * Holds the sign-in in memory; ClearAccount also erases stored preferences, while Clear leaves the
 * store alone.
 */
#include "data/models/LoginData.h"

#include "core/DebugEx.h"
#include "data/models/PlayerPrefsManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Common::Data {

void LoginData::SetLoginData(::LoginPlatform loginPlatform, std::string account, std::string password) {
    LoginPlatform = loginPlatform;
    Account = std::move(account);
    Password = std::move(password);
}

void LoginData::Clear() {
    Account.clear();
    Password.clear();
}

void LoginData::ClearAccount() {
    DebugEx::Log("[LoginData]:<color=red>Clear Account!</color>");
    BingoUserPrefs::PlayerPrefsManager::ClearAllPlayerPrefs();
    // Saved at once, so the erasure does not wait for a later save.
    engine::PlayerPrefs::Save();
    Clear();
}

}  // namespace Common::Data
