#include "data/models/LoginData.h"

#include "core/DebugEx.h"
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
    using engine::PlayerPrefs;
    // The two permanent keys survive: the cache-clear marker and the language choice.
    const int32_t clearCache = PlayerPrefs::GetInt("ClearCache", 0);
    const int32_t playerLanguage = PlayerPrefs::GetInt("PlayerLanguage", 0);
    const bool hadClearCache = PlayerPrefs::HasKey("ClearCache");
    const bool hadLanguage = PlayerPrefs::HasKey("PlayerLanguage");
    PlayerPrefs::DeleteAll();
    if (hadClearCache) PlayerPrefs::SetInt("ClearCache", clearCache);
    if (hadLanguage) PlayerPrefs::SetInt("PlayerLanguage", playerLanguage);
    PlayerPrefs::Save();
    Clear();
}

}  // namespace Common::Data
