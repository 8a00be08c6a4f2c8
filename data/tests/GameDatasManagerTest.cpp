/*
 * Checks the registry of shared data objects by type: asking for a type nobody registered throws
 * an error naming it, and a registered UserData becomes the token store behind the web service
 * hooks. Registration comes before the hooks are bound and used.
 */
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "net/WebService.h"

#include <gtest/gtest.h>

namespace {

class GameDatasManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GameDatasManager::Reset(); }
    void TearDown() override {
        GameDatasManager::Reset();
        Pellarine::Lobby::WebService::hooks() = {};
    }
};

TEST_F(GameDatasManagerTest, AnUnregisteredTypeIsNotSupported) {
    try {
        GameDatasManager::Get<Common::Data::UserData>();
        FAIL() << "no error";
    } catch (const GameDatasManager::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "沒有對應的資料: UserData");
    }
}

TEST_F(GameDatasManagerTest, TheWebServiceReadsAndStoresTheRegisteredToken) {
    auto user = std::make_shared<Common::Data::UserData>();
    GameDatasManager::Register(user);
    GameDatasManager::BindWebService();
    auto& hooks = Pellarine::Lobby::WebService::hooks();
    // No token has been set yet, and the hook turns that into an empty string.
    EXPECT_EQ(hooks.getJWT(), "");
    hooks.setJWT(std::string("tok"));
    EXPECT_EQ(user->JWT(), "tok");
    EXPECT_EQ(hooks.getJWT(), "tok");
    hooks.setJWT(std::nullopt);
    EXPECT_FALSE(user->JWT());
}

}  // namespace
