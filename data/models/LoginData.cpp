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
    // The two permanent keys survive as they are stored: the cache-clear marker is a text, and
    // rewriting it as anything else would empty the bundle cache at the next login.
    engine::PlayerPrefs::DeleteAllExcept({"ClearCache", "PlayerLanguage"});
    engine::PlayerPrefs::Save();
    Clear();
}

}  // namespace Common::Data
