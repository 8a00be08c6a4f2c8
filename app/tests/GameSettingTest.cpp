#include "app/bridge/GameSetting.h"
#include "app/bridge/GameTypeChecker.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSettingTest, TheVersionGateComparesPartByPart) {
    const std::pair<const char*, bool> cases[] = {
        {"1.2.3", true}, {"1.2.4", false}, {"1.1.9", true}, {"1.10.0", false}, {"", false},        {"1.x.0", false},
        {"1.2", true},   {"1", true},      {"2", false},    {"1.2.3.0", true}, {"1.2.3.1", false}, {"1..3", false}};
    for (const auto& [minimum, expected] : cases) {
        SCOPED_TRACE(minimum);
        EXPECT_EQ(GameSetting::MatchMinimumVersion("1.2.3", minimum), expected);
    }
    EXPECT_FALSE(GameSetting::MatchMinimumVersion("1.2", "1.2.1"));
    EXPECT_TRUE(GameSetting::MatchMinimumVersion("1.2", "1.2.0"));
    GameSetting setting;
    setting.minLobbyVersion = "1.1.10";
    EXPECT_TRUE(setting.IsMatchMininumVersion());
    setting.minLobbyVersion = "1.1.11";
    EXPECT_FALSE(setting.IsMatchMininumVersion());
}

TEST(GameSettingTest, TagsAndGameKinds) {
    GameSetting setting;
    EXPECT_EQ(setting.GameSettingTag(), GameSetting::GameTagEnum::NONE);
    setting.gameTag = "hOt";
    EXPECT_EQ(setting.GameSettingTag(), GameSetting::GameTagEnum::HOT);
    setting.gameTag = "warm";
    EXPECT_EQ(setting.GameSettingTag(), GameSetting::GameTagEnum::NONE);
    EXPECT_EQ(GameTypeChecker::CheckGameType(99), LobbyGameType::BingoGame);
    EXPECT_EQ(GameTypeChecker::CheckGameType(100), LobbyGameType::SlotGame);
}

}  // namespace

#include "app/bridge/GameEvent.h"

namespace {

TEST(GameEventTest, NamesCarryTheHostPrefixAndTheCardClickKeepsItsWireName) {
    EXPECT_STREQ(GameEvent::ON_CREDIT_CHANGE, "ToLobby.ON_CREDIT_CHANGE");
    EXPECT_STREQ(GameEvent::ON_CARD_USE_CLICK, "ToLobby.ON_CARD_CLICK");
    EXPECT_STREQ(GameEvent::ON_HALL_SWITCH_COMPLETE, "ToLobby.ON_HALL_SWITCH_COMPLETE");
}

}  // namespace
