#pragma once

#include "data/SoundTable.h"
#include "data/TableManager.h"
#include "data/tables/ActivityRewardTable.h"
#include "data/tables/AdvTable.h"
#include "data/tables/AvatarTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/DeeplinkTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GamelangTable.h"
#include "data/tables/LevelTable.h"
#include "data/tables/LoginRewardTable.h"
#include "data/tables/QuestsTable.h"
#include "data/tables/ResourceTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/StoreTable.h"
#include "data/tables/StringTable.h"
#include "data/tables/SystemStringTable.h"
#include "data/tables/TipsTable.h"

#include <memory>

// The typed front of the table registry: one book per property, fetched on first read and kept
// until Reset. Reading a book that is not registered throws std::out_of_range.
class CSSettingsV3 : public TableManager {
public:
    template <class T>
    using Book = std::shared_ptr<T>;

    static const Book<Common::Settings::TablesV3::StringTable>& String();
    static const Book<Common::Settings::TablesV3::SoundTable>& Sound();
    static const Book<Common::Settings::TablesV3::StoreTable>& Store();
    static const Book<Common::Settings::TablesV3::AdvTable>& Adv();
    static const Book<Common::Settings::TablesV3::GameTable>& Game();
    static const Book<Common::Settings::TablesV3::ConfigTable>& Config();
    static const Book<Common::Settings::TablesV3::LevelTable>& Level();
    static const Book<Common::Settings::TablesV3::AvatarTable>& Avatar();
    static const Book<Common::Settings::TablesV3::LoginRewardTable>& LoginReward();
    static const Book<Common::Settings::TablesV3::ResourceTable>& Resource();
    static const Book<Common::Settings::TablesV3::QuestsTable>& Quests();
    static const Book<Common::Settings::TablesV3::ActivityRewardTable>& ActivityReward();
    static const Book<Common::Settings::TablesV3::ShopTable>& Shop();
    static const Book<Common::Settings::TablesV3::TipsTable>& Tips();
    static const Book<Common::Settings::TablesV3::GamelangTable>& Gamelang();
    static const Book<Common::Settings::TablesV3::SystemStringTable>& SystemString();
    static const Book<Common::Settings::TablesV3::DeeplinkTable>& Deeplink();

    // Empties every cache and the registry.
    static void Reset();

    // Lets the lobby sound facade read the sound table.
    static void BindAudio();

private:
    static inline Book<Common::Settings::TablesV3::StringTable> _string;
    static inline Book<Common::Settings::TablesV3::SoundTable> _sound;
    static inline Book<Common::Settings::TablesV3::StoreTable> _store;
    static inline Book<Common::Settings::TablesV3::AdvTable> _adv;
    static inline Book<Common::Settings::TablesV3::GameTable> _game;
    static inline Book<Common::Settings::TablesV3::ConfigTable> _config;
    static inline Book<Common::Settings::TablesV3::LevelTable> _level;
    static inline Book<Common::Settings::TablesV3::AvatarTable> _avatar;
    static inline Book<Common::Settings::TablesV3::LoginRewardTable> _loginReward;
    static inline Book<Common::Settings::TablesV3::ResourceTable> _resource;
    static inline Book<Common::Settings::TablesV3::QuestsTable> _quests;
    static inline Book<Common::Settings::TablesV3::ActivityRewardTable> _activityReward;
    static inline Book<Common::Settings::TablesV3::ShopTable> _shop;
    static inline Book<Common::Settings::TablesV3::TipsTable> _tips;
    static inline Book<Common::Settings::TablesV3::GamelangTable> _gamelang;
    static inline Book<Common::Settings::TablesV3::SystemStringTable> _systemString;
    static inline Book<Common::Settings::TablesV3::DeeplinkTable> _deeplink;
};
