/*
 * Covers the player's data models: level, experience and money, the registry that holds the
 * models, adverts and packages, the lobby's game list, stored settings, quests and stores. The
 * fixture sets up books, shell hooks, preferences and event listeners, and the listeners write
 * each event as a line of text, so a test can compare a whole sequence with its payloads at once.
 * Events, hooks and registry are shared by the process and are reset after every test, as the
 * callbacks point into the fixture.
 */
#include "core/EventManager.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/models/AdvData.h"
#include "data/models/CSDatas.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"
#include "data/models/LoginData.h"
#include "data/models/QuestsData.h"
#include "data/models/StoreData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/GameSettingService.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Common::Data::UserData;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;

// Writes an event and its payload as text: "LEVEL 3,1", "MONEY null".
std::string Describe(const char* name, const EventParam& param) {
    std::string text = name;
    // No payload and an empty payload read differently: "MONEY null" against "ToGame " with
    // nothing after the blank.
    if (!param) return text + " null";
    text += " ";
    for (size_t i = 0; i < param->size(); ++i) {
        const engine::Any& value = (*param)[i];
        if (i) text += ",";
        // A value has one type, so at most one of these lines adds text. The endings "L" and "f"
        // make the type part of the comparison: 900 sent as a float would not match 900 sent as an
        // integer.
        if (auto* v = value.TryAs<int32_t>()) text += std::to_string(*v);
        if (auto* v = value.TryAs<int64_t>()) text += std::to_string(*v) + "L";
        if (auto* v = value.TryAs<float>()) text += engine::NetFormat::ToString(*v) + "f";
    }
    return text;
}

class DataModelsTest : public enginetest::EngineFixture {
protected:
    // The order counts: ExInitialize drops listeners, so it comes before the callbacks are added,
    // and preferences open in a fresh folder so that no stored value leaks in.
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("data-models");
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        CSSettingsV3::Reset();
        LobbyShellHooks::Instance() = {};
        EventManager::ExInitialize();
        Common::Data::CSDatas::ExInitialize();
        // The first element is written as std::pair to fix the type of the list; the others can
        // then be plain braces.
        for (auto [type, name] : {std::pair{UserUpdate::MONEY, "MONEY"},
                                  {UserUpdate::FBHead, "FBHead"},
                                  {UserUpdate::GameRewards, "GameRewards"},
                                  {UserUpdate::EXP, "EXP"},
                                  {UserUpdate::LEVEL, "LEVEL"},
                                  {UserUpdate::AvatarIndex, "AvatarIndex"}})
            EventManager::UserEvent()->AddCallback(
                type, [this, name](const EventParam& p) { events_.push_back(Describe(name, p)); });
        for (auto [type, name] : {std::pair{LobbyUpdate::UpdateMoneyToGame, "ToGame"},
                                  {LobbyUpdate::UpdateAbsoluteMoneyToGame, "AbsoluteToGame"}})
            EventManager::LobbyEvent()->AddCallback(
                type, [this, name](const EventParam& p) { events_.push_back(Describe(name, p)); });
        auto& hooks = LobbyShellHooks::Instance();
        // Adds one for each mask shown and takes one off for each hidden, so 0 at the end means
        // they balance.
        hooks.setMask = [this](int32_t, bool show, bool) { masks_ += show ? 1 : -1; };
        hooks.onLobbySuspend = [this](const std::string& key) { shell_.push_back("suspend " + key); };
        hooks.onLobbyUnSuspend = [this](const std::string& key) { shell_.push_back("unsuspend " + key); };
        // Reads the field at every call, so a test can leave or enter a slot game midway.
        hooks.lobbyGameType = [this] { return gameType_; };
        hooks.setBetList = [this](const std::vector<int32_t>& bets) { bets_ = bets; };
        hooks.setNowMaxBetIndex = [this](int32_t index) { maxBetIndex_ = index; };
        // Each row's Exp is what reaching that level from the one below takes.
        TableManager::AddTable(R"({"ClassName": "#level", "Rows": [
            {"Id": 1, "Exp": 0, "MaxBetId": 1}, {"Id": 2, "Exp": 100, "MaxBetId": 1}, {"Id": 3, "Exp": 400, "MaxBetId": 2},
            {"Id": 4, "Exp": 900, "MaxBetId": 2}, {"Id": 5, "Exp": 1600, "MaxBetId": 3}],
            "Sheets": {"b": {"ClassName": "#betlevel", "Rows": [{"Id": 1, "Bet": 10}, {"Id": 2, "Bet": 50}, {"Id": 3, "Bet": 100}]}}})",
                               false);
        // These limits are static, and one test changes them, so they are set anew each time.
        Common::Data::CSGameConfig::LimitMaxLevel = 5;
        Common::Data::CSGameConfig::TotalBetMax = 1000;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameDatasManager::Reset();
        CSSettingsV3::Reset();
        // The hooks capture the fixture and must not outlive it.
        LobbyShellHooks::Instance() = {};
        EventManager::ExInitialize();  // drops the listeners that point into this test
        Common::Data::CSGameConfig::ParseGameType = nullptr;
        // The database is closed before its folder is deleted.
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }
    // Looks the model up at each call, so no reference is kept over a reset of the registry.
    UserData& User() { return GameDatasManager::Get<UserData>(); }

    std::filesystem::path folder_;
    std::vector<std::string> events_;
    std::vector<std::string> shell_;
    std::vector<int32_t> bets_;
    int32_t maxBetIndex_ = -1;
    int32_t masks_ = 0;
    int32_t gameType_ = 2;  // a slot game is on screen
};

TEST_F(DataModelsTest, OneExperienceGainClimbsSeveralLevelsWithItsEvents) {
    // 950 from level 1: level 2 takes 100, level 3 takes 400 of the 850 left, and the 450 left
    // fall short of the 900 that level 4 takes.
    User().SetExp(950, true);
    EXPECT_EQ(User().Level(), 3);
    EXPECT_EQ(User().Exp, 450);
    // EXP carries the new value and the change, LEVEL the new level and the levels gained. So 950
    // - 100 gives "EXP 850,-100f" and 850 - 400 gives "EXP 450,-400f", each right after its level.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"EXP 950,950f", "LEVEL 2,1", "EXP 850,-100f", "LEVEL 3,1", "EXP 450,-400f"}));
    EXPECT_TRUE(User().IsLevelUpCheck);
    EXPECT_EQ(masks_, 0);  // every check hid its mask
    // The climb holds one suspend key for the slot game, released once.
    EXPECT_EQ(shell_, (std::vector<std::string>{"suspend CheckLevelUpSuspendGameKey"}));
    EXPECT_EQ(bets_, (std::vector<int32_t>{10, 50, 100}));
    // Level 3 has MaxBetId 2, and the bet with id 2 is 50, at index 1 of the list.
    EXPECT_EQ(maxBetIndex_, 1);
    EXPECT_EQ(User().ExpDiff(), 900 - 450);
    User().ReleaseLevelUpSuspend();
    // The second release finds no key held and must not reach the shell; the size of 2 below
    // proves it.
    User().ReleaseLevelUpSuspend();
    EXPECT_EQ(shell_.back(), "unsuspend CheckLevelUpSuspendGameKey");
    EXPECT_EQ(shell_.size(), 2u);

    // Without the check nothing climbs; at the level limit experience is no longer kept.
    events_.clear();
    User().SetExp(5000, false);
    EXPECT_FALSE(User().IsLevelUpCheck);
    EXPECT_EQ(User().Level(), 3);
    // Goes straight to the limit of 5 set in SetUp.
    User().SetLevel(5);
    User().SetExp(77, true);
    EXPECT_EQ(User().Exp, 0);
    // SetExp takes the new total, not a gain, so the first change is 5000 - 450 = 4550. At the
    // limit the 77 is dropped, and the event reports 0 with no change.
    EXPECT_EQ(events_, (std::vector<std::string>{"EXP 5000,4550f", "LEVEL 5,2", "EXP 0,0f"}));
}

TEST_F(DataModelsTest, ALevelUpOutsideASlotGameHoldsNoKeyAndLogoutReleasesAHeldOne) {
    gameType_ = 1;
    // Exactly the 100 that level 2 takes is enough; the comparison includes the limit.
    User().SetExp(100, true);
    EXPECT_EQ(User().Level(), 2);
    EXPECT_TRUE(shell_.empty());
    gameType_ = 2;
    // The new total of 500 covers the 400 for level 3, this time with a slot game on screen, so
    // the key is taken.
    User().SetExp(500, true);
    EXPECT_TRUE(User().HoldsLevelUpSuspend());
    GameDatasManager::Clear();  // logout
    EXPECT_FALSE(User().HoldsLevelUpSuspend());
    // Only the second climb shows here, and the release comes from Clear, not from the test.
    EXPECT_EQ(shell_,
              (std::vector<std::string>{"suspend CheckLevelUpSuspendGameKey", "unsuspend CheckLevelUpSuspendGameKey"}));
    EXPECT_EQ(User().Level(), 3);  // Clear keeps level and experience
}

TEST_F(DataModelsTest, MoneyAndGameRewardsRaiseTheirEvents) {
    // Credit is a plain field, so setting it raises no event; the same holds for Gold below.
    User().Credit = 1000;
    User().AddMoney(-500);
    User().SetMoneyAbsolute(42, false);
    User().SetMoneyAbsolute(7, true);
    User().SetGameRewardsValue(900);
    // The value stops at 1000.
    User().SetGameRewardsValue(1200);
    User().Gold = 3;
    EXPECT_EQ(User().Credit, 7);
    EXPECT_EQ(User().GameRewardsValue(), 1000);
    EXPECT_TRUE(User().IsGameRewardsFinish());
    // AddMoney sends the new credit and the change as 64-bit numbers. The last rewards event pairs
    // the capped 1000 with 300, which is 1200 - 900, the change before the cap.
    EXPECT_EQ(events_, (std::vector<std::string>{"MONEY 500L,-500L", "ToGame ", "MONEY null", "AbsoluteToGame ",
                                                 "GameRewards 900f,900", "GameRewards 1000f,300"}));
}

TEST_F(DataModelsTest, TheRegistryChecksItsTypesAndClearsInPlace) {
    // Clear must empty the models where they stand, so references taken earlier stay good.
    UserData* before = &User();
    GameDatasManager::Clear();
    EXPECT_EQ(&User(), before);
    class Abstract : public IGameDatas {};
    struct NotData {};
    // Overrides Clear, so the missing default constructor is the only thing wrong with it.
    struct NoDefault : IGameDatas {
        explicit NoDefault(int) {}
        void Clear() override {}
    };
    struct Mismatch {
        GameDatasManager::TypeEntry entry;
        const char* message;
    };
    for (const Mismatch& c : {Mismatch{GameDatasManager::TypeEntry::Of<Abstract>(), "]必須是class定義的類別"},
                              Mismatch{GameDatasManager::TypeEntry::Of<NotData>(), "]必須實作[IGameDatas]介面"},
                              Mismatch{GameDatasManager::TypeEntry::Of<NoDefault>(), "]必須有建構式"}}) {
        // Caught by hand because the message is checked too; its start and end are fixed, with the
        // type's name left open between them.
        try {
            // The empty entry is passed over, as the error is about the entry after it. The
            // entries are handled in order: UserData before the bad one is registered, AdvData
            // behind it is never reached.
            GameDatasManager::Initialize({GameDatasManager::TypeEntry::Of<UserData>(),
                                          {},
                                          c.entry,
                                          GameDatasManager::TypeEntry::Of<Common::Data::AdvData>()});
            ADD_FAILURE() << "no error";
        } catch (const GameDatasManager::InvalidOperationError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("註冊[")) << error.what();
            EXPECT_TRUE(std::string(error.what()).ends_with(c.message)) << error.what();
        }
        EXPECT_TRUE(GameDatasManager::Contains<UserData>());  // registered before the bad entry
        EXPECT_FALSE(GameDatasManager::Contains<Common::Data::AdvData>());
    }
    EXPECT_THROW(GameDatasManager::Get<Common::Data::AdvData>(), GameDatasManager::NotSupportedError);
}

TEST_F(DataModelsTest, AdvertListsFollowTheirKindsAndWindows) {
    TimerEx::SetServerTime(1000);
    TableManager::AddTable(R"({"ClassName": "#adv", "Sheets": {"l": {"ClassName": "#advList", "Rows": [
        {"Id": 1, "AdDisplayType": 0, "PanelType": 0, "IsPop": true, "StartTimeStamp": 0, "EndTimeStamp": 2000, "ClickList": [5]},
        {"Id": 2, "AdDisplayType": 1, "PanelType": 0, "IsPop": true, "StartTimeStamp": 1000, "EndTimeStamp": 1000},
        {"Id": 3, "AdDisplayType": 2, "PanelType": 1, "IsPop": false, "StartTimeStamp": 0, "EndTimeStamp": 2000, "ClickList": [1, 2]},
        {"Id": 4, "AdDisplayType": 2, "PanelType": 1, "IsPop": true, "StartTimeStamp": 0, "EndTimeStamp": 2000, "ClickList": [2]},
        {"Id": 5, "AdDisplayType": 2, "PanelType": 0, "IsPop": true, "StartTimeStamp": 1001, "EndTimeStamp": 2000},
        {"Id": 6, "AdDisplayType": 1, "PanelType": 0, "IsPop": false, "StartTimeStamp": 0, "EndTimeStamp": 999}]}}})",
                           false);
    auto& adv = GameDatasManager::Get<Common::Data::AdvData>();
    adv.Init();
    // At time 1000, advert 5 has not begun (1001) and advert 6 is over (999). Advert 2 runs from
    // 1000 to 1000 and counts, so both ends are included. Display type 1 goes to the panels, types
    // 0 and 2 to the icons.
    EXPECT_EQ(adv.AdvIconList, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(adv.AdvPanelList, (std::vector<int32_t>{2}));
    // The shop takes the adverts of PanelType 1, and the pop-up list only those of them with IsPop
    // set, which leaves out advert 3.
    EXPECT_EQ(adv.ShopAllPackageList, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(adv.ShopPopPackageList, (std::vector<int32_t>{4}));

    // Package 2 is a one-time package the player bought; package 1 is not one-time.
    TableManager::AddTable(R"({"ClassName": "#shop", "Sheets": {"p": {"ClassName": "#package", "Rows": [
        {"Id": 1, "ProductType": 1}, {"Id": 2, "ProductType": 2}]}}})",
                           false);
    User().IapPackageList = std::vector<int32_t>{1, 2};
    EXPECT_FALSE(User().IsAlreadyBuyPackage(1));
    EXPECT_TRUE(User().IsAlreadyBuyPackage(2));
    EXPECT_TRUE(User().HasPackage());  // advert 3 still offers package 1
    // Advert 4 offers only package 2, which is one-time and already bought, so nothing is left to
    // sell.
    adv.ShopAllPackageList = {4};
    EXPECT_FALSE(User().HasPackage());
    adv.ShopAllPackageList.clear();
    EXPECT_FALSE(User().HasPackage());

    // The lobby's side adverts and its game list from the open games.
    TableManager::AddTable(R"({"ClassName": "#game", "Sheets": {
        "l": {"ClassName": "#layout", "Rows": [{"Id": 1, "Data": [5, 404, 12]}]},
        "g": {"ClassName": "#gameId", "Rows": [{"Id": 5, "Gametype": 1, "Status": 1, "UnlockLevel": 1},
                                                {"Id": 12, "Gametype": 2, "Status": 2, "UnlockLevel": 3}]}}})",
                           false);
    // Builds the open games from the layout's Data; it must run before InitLobbyData, which makes
    // its list from them.
    Common::Data::CSGameConfig::SetOpenGameId();
    auto& lobby = GameDatasManager::Get<Common::Data::LobbyData>();
    auto init = lobby.InitLobbyData();
    // Steps the coroutine by hand to its end, without running any frames.
    while (init.MoveNext()) {
    }
    ASSERT_EQ(lobby.GameList->size(), 2u);  // 404 has no row: left out
    // Positions count within the finished list, so game 12 comes second once 404 is gone. An
    // unknown id answers 0, which is also the first game's position.
    EXPECT_EQ(lobby.GetGameIconIdxById(12), 1);
    EXPECT_EQ(lobby.GetGameIconIdxById(99), 0);
    ASSERT_EQ(lobby.AdvIconList->size(), 3u);
    // The advert's click target is the first value of its ClickList, [5].
    EXPECT_EQ((*lobby.AdvIconList)[0]->AdvClickId, 5);
}

TEST_F(DataModelsTest, AGameLayoutWithoutItsListIsReportedAndListsNoGames) {
    struct Case {
        const char* layoutRows;
        const char* logged;
    };
    // The list is looked for in the row with id 1 only, so a good list in row 2 does not help. A
    // value that is no list and a missing column are reported alike, each with what was found.
    for (const Case& c : {Case{R"([{"Id": 2, "Data": [5]}])", "#game#layout has no row 1"}, Case{"[]", "has no row 1"},
                          Case{R"([{"Id": 1, "Data": 5}])", "Data 5 is no list of game ids"},
                          Case{R"([{"Id": 1}])", "Data null is no list of game ids"}}) {
        SCOPED_TRACE(c.layoutRows);
        TableManager::AddTable(
            std::string(R"({"ClassName": "#game", "Sheets": {"l": {"ClassName": "#layout", "Rows": )") + c.layoutRows +
                "}}}",
            true);
        // Starts with a game in the list, so finding it empty afterwards shows that the failure
        // clears the old list.
        Common::Data::CSGameConfig::OpenGameIdList = {5};
        engine::LogCapture log;
        Common::Data::CSGameConfig::SetOpenGameId();
        EXPECT_TRUE(Common::Data::CSGameConfig::OpenGameIdList.empty());
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("the lobby lists no games", engine::LogLevel::Error));
        CSSettingsV3::Reset();
    }
}

TEST_F(DataModelsTest, GameSettingsSkipAnUnknownTitleAndKeepTheRest) {
    TableManager::AddTable(
        R"({"ClassName": "#game", "Sheets": {"l": {"ClassName": "#layout", "Rows": [{"Id": 1, "Data": [5, 12]}]}}})",
        false);
    // Answers to a title's name or to its number as text, since the reply below uses both;
    // anything else has no value.
    Common::Data::CSGameConfig::ParseGameType = [](std::string_view key) -> std::optional<int32_t> {
        if (key == "Quenmoor" || key == "5") return 5;
        if (key == "Mirazel") return 11;
        return std::nullopt;
    };
    Pellarine::Lobby::DataStruct::GameSettingService_GetGameSetting_Response reply;
    reply.gameSetting.emplace();
    reply.gameSetting->totalbetmax = 5000;
    reply.gameSetting->limitmaxlevel = 300;
    reply.gameSetting->gamertp.emplace();
    reply.gameSetting->gamertp->Set("5", "92&4.5&1.5");
    // Placed between two good titles, so that Mirazel's entry shows that reading goes on after the
    // unknown one.
    reply.gameSetting->gamertp->Set("NoSuchTitle", "90&1&1");
    reply.gameSetting->gamertp->Set("Mirazel", "95&2&1");
    Common::Data::CSGameConfig::SetData(reply);
    using Common::Data::CSGameConfig;
    EXPECT_EQ(CSGameConfig::TotalBetMax, 5000);
    EXPECT_EQ(CSGameConfig::LimitMaxLevel, 300);
    ASSERT_EQ(CSGameConfig::GameRtp.Count(), 2u);
    EXPECT_EQ(CSGameConfig::GameRtp.At(5), "92&4.5&1.5");
    EXPECT_EQ(CSGameConfig::GameRtp.At(11), "95&2&1");
    // SetData also fills the open games, and takes them from the layout: 12 is there without an
    // entry in the reply, and 11 is not there in spite of one.
    EXPECT_EQ(CSGameConfig::OpenGameIdList, (std::vector<int32_t>{5, 12}));
}

TEST_F(DataModelsTest, PersistedValuesHaveDefaultsAndSurviveOnlyThePermanentKeysOnAccountClear) {
    using Common::Data::CSGameConfig;
    // The preferences were opened in an empty folder, so these are the values used when no key is
    // stored.
    EXPECT_EQ(CSGameConfig::LobbyTheme(), "normal");
    EXPECT_EQ(CSGameConfig::SSID(), 0);
    EXPECT_FALSE(CSGameConfig::DailyBounsPopFlag());
    CSGameConfig::SetDailyBounsPopFlag(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DailyBounsPopFlag"), 1);
    // A stored number other than 1 still reads as true.
    engine::PlayerPrefs::SetInt("UnLockGamePopFlag", 7);
    EXPECT_TRUE(CSGameConfig::UnLockGamePopFlag());
    CSGameConfig::SetIAPReceiptTemp("r");
    CSGameConfig::SetDailyBingoReceiptTemp("d");
    CSGameConfig::ClearPurchaseTemp();
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
    // Clearing the purchase leaves the bingo receipt alone, as it is kept apart.
    EXPECT_EQ(CSGameConfig::DailyBingoReceiptTemp(), "d");

    engine::PlayerPrefs::SetInt("PlayerLanguage", 3);
    engine::PlayerPrefs::SetString("ClearCache", "c7");
    auto& login = GameDatasManager::Get<Common::Data::LoginData>();
    login.SetLoginData(LoginPlatform::Facebook, "acc", "pw");
    // Wipes the stored keys except the permanent ones: language and cache mark stay, the daily
    // flag set above goes.
    login.ClearAccount();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerLanguage"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ClearCache"), "c7");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DailyBounsPopFlag"));
    EXPECT_EQ(login.Account, "");
    // The account name is emptied in memory, but the platform last used is kept.
    EXPECT_EQ(login.LoginPlatform, LoginPlatform::Facebook);
}

TEST_F(DataModelsTest, QuestStatusStopsAtARepeatedIdAndRegionsSortByName) {
    auto& quests = GameDatasManager::Get<Common::Data::QuestsData>();
    std::vector<std::string> errors;
    // The sink refers to the local list, so it has to be removed before that list goes out of
    // scope.
    const int sink = engine::Log::AddSink([&errors](const engine::LogRecord& record) {
        if (record.level == engine::LogLevel::Error) errors.emplace_back(record.message);
    });
    // "03" is another key in JSON but the same number as "3", so it counts as repeated. Reading
    // stops there: 3 and 5 are kept, and 8 is not reached although it is new.
    quests.SetQuestsStatus(Json::Parse(std::string_view(R"({"3": [1, 10], "5": [0, 2], "03": [0, 0], "8": [1, 1]})")));
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(errors, std::vector<std::string>{"成就id重複"});
    ASSERT_EQ(quests.QuestsStatusList.size(), 2u);
    EXPECT_TRUE(quests.QuestsStatusList[0].IsCollect);
    EXPECT_EQ(quests.QuestsStatusList[1].QuestsValue, 2);
    // An id that is too large throws, where a repeated one is only logged.
    EXPECT_THROW(quests.SetQuestsStatus(Json::Parse(std::string_view(R"({"70000": [1, 1]})"))), std::out_of_range);

    TableManager::AddTable(R"({"ClassName": "#store", "Rows": [{"Id": 1, "AllStore": [2, 1], "ActivityStore": [1]}],
        "Sheets": {"a": {"ClassName": "#allstroe", "Rows": [{"Id": 1, "Name": "North", "Tessomar": 1},
                                                             {"Id": 2, "Name": "South", "Region": 1}]},
                   "r": {"ClassName": "#region", "Rows": [{"Id": 0, "Region": "West"}, {"Id": 1, "Region": "East"},
                                                          {"Id": 2, "Region": "East"}]}}})",
                           false);
    auto& store = GameDatasManager::Get<Common::Data::StoreData>();
    ASSERT_EQ(store.AllStoreList().size(), 2u);
    // The stores follow the order of AllStore, [2, 1], so South comes first in spite of its higher
    // id.
    EXPECT_EQ(store.AllStoreList()[0].Name, "South");
    EXPECT_TRUE(store.ActivityStoreList()[0].IsTessomar);
    std::vector<int32_t> regions;
    for (const auto& region : store.RegionList()) regions.push_back(region.Id);
    // East sorts before West, and the two regions named East keep their book order, 1 then 2.
    // Sorting by id would have put 0 first.
    EXPECT_EQ(regions, (std::vector<int32_t>{1, 2, 0}));
}

}  // namespace
