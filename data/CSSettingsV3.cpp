#include "data/CSSettingsV3.h"

#include "core/audio/CSAudioHooks.h"
#include "data/tables/SheetCache.h"

using Common::Settings::TablesV3::CachedTable;
namespace Tables = Common::Settings::TablesV3;

const CSSettingsV3::Book<Tables::StringTable>& CSSettingsV3::String() { return CachedTable(_string, "#string"); }
const CSSettingsV3::Book<Tables::SoundTable>& CSSettingsV3::Sound() { return CachedTable(_sound, "#sound"); }
const CSSettingsV3::Book<Tables::StoreTable>& CSSettingsV3::Store() { return CachedTable(_store, "#store"); }
const CSSettingsV3::Book<Tables::AdvTable>& CSSettingsV3::Adv() { return CachedTable(_adv, "#adv"); }
const CSSettingsV3::Book<Tables::GameTable>& CSSettingsV3::Game() { return CachedTable(_game, "#game"); }
const CSSettingsV3::Book<Tables::ConfigTable>& CSSettingsV3::Config() { return CachedTable(_config, "#config"); }
const CSSettingsV3::Book<Tables::LevelTable>& CSSettingsV3::Level() { return CachedTable(_level, "#level"); }
const CSSettingsV3::Book<Tables::AvatarTable>& CSSettingsV3::Avatar() { return CachedTable(_avatar, "#avatar"); }
const CSSettingsV3::Book<Tables::LoginRewardTable>& CSSettingsV3::LoginReward() {
    return CachedTable(_loginReward, "#login_reward");
}
const CSSettingsV3::Book<Tables::ResourceTable>& CSSettingsV3::Resource() {
    return CachedTable(_resource, "#resource");
}
const CSSettingsV3::Book<Tables::QuestsTable>& CSSettingsV3::Quests() { return CachedTable(_quests, "#quests"); }
const CSSettingsV3::Book<Tables::ActivityRewardTable>& CSSettingsV3::ActivityReward() {
    return CachedTable(_activityReward, "#activity_reward");
}
const CSSettingsV3::Book<Tables::ShopTable>& CSSettingsV3::Shop() { return CachedTable(_shop, "#shop"); }
const CSSettingsV3::Book<Tables::TipsTable>& CSSettingsV3::Tips() { return CachedTable(_tips, "#tips"); }
const CSSettingsV3::Book<Tables::GamelangTable>& CSSettingsV3::Gamelang() {
    return CachedTable(_gamelang, "#gamelang");
}
const CSSettingsV3::Book<Tables::SystemStringTable>& CSSettingsV3::SystemString() {
    return CachedTable(_systemString, "#system_string");
}
const CSSettingsV3::Book<Tables::DeeplinkTable>& CSSettingsV3::Deeplink() {
    return CachedTable(_deeplink, "#deeplink");
}

void CSSettingsV3::Reset() {
    _string = nullptr;
    _sound = nullptr;
    _store = nullptr;
    _adv = nullptr;
    _game = nullptr;
    _config = nullptr;
    _level = nullptr;
    _avatar = nullptr;
    _loginReward = nullptr;
    _resource = nullptr;
    _quests = nullptr;
    _activityReward = nullptr;
    _shop = nullptr;
    _tips = nullptr;
    _gamelang = nullptr;
    _systemString = nullptr;
    _deeplink = nullptr;
    TableManager::Reset();
}

void CSSettingsV3::BindAudio() {
    using Common::Audio::CSAudioHooks;
    CSAudioHooks::IsTablesLoaded = [] { return TableManager::IsLoaded(); };
    CSAudioHooks::GetSoundRow = [](int32_t id) -> std::optional<CSAudioHooks::SoundRow> {
        if (!TableManager::ContainsTable("#sound")) return std::nullopt;
        const Tables::SoundTable::Row* row = Sound()->Item(id);
        if (!row) return std::nullopt;
        return CSAudioHooks::SoundRow{row->Path, row->Type};
    };
}
