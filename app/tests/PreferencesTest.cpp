/*
 * Checks how the settings, the notification switch, the reminders and the two wipes use the
 * preferences store. The tests run on a newly opened database in a fresh folder, so a key counts
 * as never written until the test writes it. They call the settings classes and then look at the
 * raw keys, or write raw keys and then call the classes. Reminder tests replace the clock, the
 * reward gap and the string lookup through hooks, then read the engine's list of scheduled
 * notifications. The cleaner test also needs a running engine, because the component it checks
 * sits on a game object.
 */
#include "app/CSLocalNotification.h"
#include "app/LocalNotificationManager.h"
#include "app/PlayerPrefsCleaner.h"
#include "app/PlayerPrefsName.h"
#include "app/PlayerPrefsSetting.h"
#include "data/models/PlayerPrefsManager.h"

#include "engine/device/LocalNotifications.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::PlayerPrefs;
using Setting = PlayerPrefsSetting::SettingType;

// The store, the hooks and the notification list are reached through static calls and outlive a
// test object, so they are reset around each test; otherwise one test's values would show up in
// the next.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a
        // store that did not open.
        ASSERT_TRUE(PlayerPrefs::Open(engine::testing::FreshFolder("prefs") / "prefs.sqlite"));
        engine::LocalNotifications::Reset();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        CSLocalNotification::hooks() = {};
        LocalNotificationManager::ResetForTests();
        engine::LocalNotifications::Reset();
    }
};

TEST_F(PreferencesTest, FlagsStartAsTheDefaultAndToggleOneBitEach) {
    const std::pair<Setting, bool> fresh[] = {{Setting::BGM, true},        {Setting::SoundFX, true},
                                              {Setting::Push, true},       {Setting::Vibrate, true},
                                              {Setting::PowerMode, false}, {Setting::RewardAnnounce, true},
                                              {Setting::BigWinShare, true}};
    for (const auto& [type, on] : fresh) EXPECT_EQ(PlayerPrefsSetting::GetFlagSetting(type), on);
    // Reading must not write the defaults back: after seven reads the key is still absent.
    EXPECT_FALSE(PlayerPrefs::HasKey("UserSetting"));

    PlayerPrefsSetting::SetSound(false);
    PlayerPrefsSetting::SetPowerMode(true);
    // The flags share this one integer. The default 223 is 11011111 in binary, with the 32 bit
    // clear, which matches PowerMode being the one flag that starts off. Sound off takes away 2,
    // leaving 221, and power mode on adds 32, giving 253.
    EXPECT_EQ(PlayerPrefs::GetInt("UserSetting"), 223 - 2 + 32);
    for (const auto& [type, on] : fresh) {
        // Just the two flags changed above leave the table's value; the other five must read as
        // before.
        const bool expected = type == Setting::SoundFX ? false : type == Setting::PowerMode ? true : on;
        EXPECT_EQ(PlayerPrefsSetting::GetFlagSetting(type), expected);
    }
    PlayerPrefsSetting::SetSound(true);
    EXPECT_TRUE(PlayerPrefsSetting::GetSound());
}

TEST_F(PreferencesTest, TheLanguageLivesInItsOwnKeyWithTwoDifferentDefaults) {
    EXPECT_EQ(PlayerPrefsSetting::GetSetting(Setting::Language), 0);
    // With nothing stored, GetSetting answers 0 while the index getter answers 1, which is "tw".
    // The two agree only once a language has been saved.
    EXPECT_EQ(PlayerPrefsSetting::GetCurrentSelectLanguageIndex(), 1);
    EXPECT_EQ(PlayerPrefsSetting::GetCurrentSelectLanguage(), "tw");
    // A flag type has no value through this getter, so it answers -1, and setting it must not
    // touch the language key.
    EXPECT_EQ(PlayerPrefsSetting::GetSetting(Setting::BGM), -1);
    PlayerPrefsSetting::SetSetting(Setting::BGM, 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("UserSetting_Language"));
    PlayerPrefsSetting::SetSetting(Setting::Language, 3);
    EXPECT_EQ(PlayerPrefsSetting::GetSetting(Setting::Language), 3);
    EXPECT_EQ(PlayerPrefsSetting::GetCurrentSelectLanguageIndex(), 3);
    // A stored 0 is a real choice, "en", and must not be mistaken for a missing value, which would
    // give "tw".
    PlayerPrefsSetting::SetSetting(Setting::Language, 0);
    EXPECT_EQ(PlayerPrefsSetting::GetCurrentSelectLanguage(), "en");
}

TEST_F(PreferencesTest, TheWipeKeepsOnlyTheCacheMarkerAndTheLanguage) {
    PlayerPrefs::SetString(PlayerPrefsName::Account, "acc");
    PlayerPrefs::SetInt(PlayerPrefsName::AvatarId, 4);
    PlayerPrefs::SetInt("UserSetting", 1);
    PlayerPrefs::SetString("ClearCache", "c7");
    PlayerPrefs::SetInt("PlayerLanguage", 5);
    BingoUserPrefs::PlayerPrefsManager::ClearAllPlayerPrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefsName::Account));
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefsName::AvatarId));
    EXPECT_FALSE(PlayerPrefs::HasKey("UserSetting"));
    EXPECT_EQ(PlayerPrefs::GetString("ClearCache"), "c7");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLanguage"), 5);

    // A permanent key that was never written is not invented by the wipe.
    PlayerPrefs::DeleteKey("PlayerLanguage");
    BingoUserPrefs::PlayerPrefsManager::ClearAllPlayerPrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerLanguage"));
    EXPECT_EQ(PlayerPrefs::GetString("ClearCache"), "c7");
}

TEST_F(PreferencesTest, TheNotificationSwitchIsTurnedOnOnlyWhenNeverSet) {
    CSLocalNotification::Init();
    EXPECT_EQ(PlayerPrefs::GetString("NotificationOn"), "1");
    // An explicit "0" has to survive the next Init, which fills in "1" only where the key is
    // missing; otherwise each start would turn notifications back on.
    PlayerPrefs::SetString("NotificationOn", "0");
    CSLocalNotification::Init();
    EXPECT_EQ(PlayerPrefs::GetString("NotificationOn"), "0");
    EXPECT_FALSE(CSLocalNotification::NotificationOn());
}

TEST_F(PreferencesTest, TheDayPlanSpacesRemindersByTheGap) {
    // Hours are multiples of the gap up to and including 24, which is written as 0. A gap of 4
    // ends on 24 and so gains midnight; a gap of 5 stops at 20, since 25 is past the day. A zero
    // or negative gap gives an empty plan.
    EXPECT_EQ(CSLocalNotification::DayPlan(4), (std::vector<int32_t>{4, 8, 12, 16, 20, 0}));
    EXPECT_EQ(CSLocalNotification::DayPlan(5), (std::vector<int32_t>{5, 10, 15, 20}));
    EXPECT_EQ(CSLocalNotification::DayPlan(1).size(), 24u);
    EXPECT_TRUE(CSLocalNotification::DayPlan(0).empty());
    EXPECT_TRUE(CSLocalNotification::DayPlan(-3).empty());
}

TEST_F(PreferencesTest, RemindersAreScheduledForTheNextOccurrenceOnceTheStringsAreLoaded) {
    std::tm now{};
    now.tm_year = 126;
    now.tm_mon = 5;
    now.tm_mday = 10;
    now.tm_hour = 14;
    now.tm_min = 30;
    // At 14:30 the hour 14 has already begun, so the next one is tomorrow: 23.5 hours, or 84600
    // seconds. 16 o'clock is still ahead today: 1.5 hours, or 5400 seconds.
    EXPECT_EQ(CSLocalNotification::SecondsUntil(now, 14), 84600);
    EXPECT_EQ(CSLocalNotification::SecondsUntil(now, 16), 5400);

    auto& hooks = CSLocalNotification::hooks();
    hooks.localNow = [now] { return now; };
    hooks.fixedTimeRewardsGap = [] { return 8; };
    CSLocalNotification::Init();
    CSLocalNotification::SetNotifications();
    EXPECT_TRUE(engine::LocalNotifications::scheduled().empty());  // string book not loaded

    hooks.stringRow = [](int32_t row) -> std::optional<std::string> { return "row" + std::to_string(row); };
    CSLocalNotification::SetNotifications();
    ASSERT_EQ(engine::LocalNotifications::scheduled().size(), 3u);  // 8, 16 and 0 o'clock
    EXPECT_EQ(engine::LocalNotifications::scheduled()[0].title, "row701");
    EXPECT_EQ(engine::LocalNotifications::scheduled()[0].body, "row702");

    PlayerPrefs::SetString("NotificationOn", "0");
    // Emptying the list first makes the last check speak for this call alone, not for the three
    // reminders scheduled before it.
    engine::LocalNotifications::Reset();
    CSLocalNotification::SetNotifications();
    EXPECT_TRUE(engine::LocalNotifications::scheduled().empty());
}

// The developer check needs no string book, only the switch.
TEST_F(PreferencesTest, TheTestNotificationIsAFixedTextFiveSecondsAheadWhileTheSwitchIsOn) {
    PlayerPrefs::SetString("NotificationOn", "0");
    CSLocalNotification::testNotification();
    EXPECT_TRUE(engine::LocalNotifications::scheduled().empty());
    PlayerPrefs::SetString("NotificationOn", "1");
    const auto before = std::chrono::system_clock::now();
    CSLocalNotification::testNotification();
    const auto after = std::chrono::system_clock::now();
    ASSERT_EQ(engine::LocalNotifications::scheduled().size(), 1u);
    const engine::LocalNotification& shown = engine::LocalNotifications::scheduled()[0];
    EXPECT_EQ(shown.title, "這邊是標題");
    EXPECT_EQ(shown.body, "這邊是內文");
    // Five seconds from the call, whenever during it the platform read its clock.
    EXPECT_GE(shown.fireTime, before + std::chrono::seconds(5));
    EXPECT_LE(shown.fireTime, after + std::chrono::seconds(5));
}

}  // namespace

namespace {

// The engine is set up before the store is opened and torn down after it is closed, so the store
// is open only while the engine fixture is in place.
class PlayerPrefsCleanerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(PlayerPrefs::Open(engine::testing::FreshFolder("prefs") / "prefs.sqlite"));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        EngineFixture::TearDown();
    }
};

// Unlike ClearAllPlayerPrefs, which spares the cache marker, this button removes "ClearCache" as
// well.
TEST_F(PlayerPrefsCleanerTest, RemovesItselfAtItsStartAndItsButtonWipesEveryKey) {
    PlayerPrefs::SetString("ClearCache", "c7");
    PlayerPrefs::SetString("Account", "acc");
    engine::GameObject* tool = engine::GameObject::Create("Cleaner");
    tool->AddComponent<PlayerPrefsCleaner>()->OnClickClear();
    EXPECT_FALSE(PlayerPrefs::HasKey("ClearCache"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Account"));
    // The click did not remove the object; a single frame is enough for the component to do so by
    // itself.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Cleaner"), nullptr);

    // Delete takes effect at once: the object can no longer be found although no frame has run
    // since.
    engine::GameObject::Create("Second")->AddComponent<PlayerPrefsCleaner>()->Delete();
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

}  // namespace
