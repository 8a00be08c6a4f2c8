/*
 * Checks the bridge between the lobby and whichever slot game is open. A provider factory makes
 * the game objects, and a recording provider logs when they are made, loaded and disposed. The
 * lobby registers callbacks, games fetch them as function objects, and OnRelease must cut those
 * off even when a game still holds them. The bridge is a singleton and the factory is static, so
 * what a test sets there lasts until it is released or cleared.
 */
#include "app/bridge/DummyGameProvider.h"
#include "app/bridge/GameBridge.h"

#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Update = Korvane::Slot::SlotGameToLobbyUpdate;

// A slot provider that records its disposal.
class RecordingProvider : public DummyGameProvider {
public:
    // Keeps a reference to the log, so the log must outlive the provider; the test releases the
    // bridge before its log goes out of scope.
    explicit RecordingProvider(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::string GameID() const override { return name_; }
    void Load(const Params* param) override { log_.push_back(name_ + (param ? " load" : " load(null)")); }
    void Dispose() override {
        log_.push_back(name_ + " dispose");
        DummyGameProvider::Dispose();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class GameBridgeTest : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        // The factory captures a test's locals by reference and must not remain callable once that
        // test has returned.
        GameBridge::SlotProviderFactory() = {};
        EngineFixture::TearDown();
    }
};

TEST_F(GameBridgeTest, WithNoGameTheProviderIsAStandByThatReportsIdle) {
    GameBridge* bridge = GameBridge::Instance();
    Korvane::IGameProvider& first = bridge->GameProvider();
    EXPECT_EQ(first.GameID(), "");
    EXPECT_EQ(first.GameToLobbyData().gameState, 0);
    EXPECT_EQ(first.LobbyToGameData().skinType, "none");
    // Asking again returns the same stand-by object, so a reference taken earlier stays usable.
    EXPECT_EQ(&bridge->GameProvider(), &first);
    bridge->OnRelease();
    bridge->OnRelease();
    bridge->OnLanguageChange(5);
    EXPECT_EQ(bridge->CurrentLanguageType, 5);
}

TEST_F(GameBridgeTest, SwitchingDisposesTheOldGameBeforeTheNewOneAndLoadPassesNoParameters) {
    std::vector<std::string> log;
    int made = 0;
    GameBridge::SlotProviderFactory() = [&] {
        log.push_back("make");
        return std::make_unique<RecordingProvider>(log, "slot" + std::to_string(++made));
    };
    GameBridge* bridge = GameBridge::Instance();
    bridge->SwitchSlotGameProvider();
    bridge->Load();
    bridge->SwitchSlotGameProvider();
    bridge->OnRelease();
    // Disposal comes before the next make, so two games never exist side by side. The second game
    // has no load entry because switching alone does not load; Load was called once, for slot1.
    EXPECT_EQ(log, (std::vector<std::string>{"make", "slot1 load(null)", "slot1 dispose", "make", "slot2 dispose"}));
    EXPECT_EQ(bridge->GameProvider().GameID(), "");
}

TEST_F(GameBridgeTest, HooksForwardWhileRegisteredAndAreNeverCalledAfterRelease) {
    GameBridge* bridge = GameBridge::Instance();
    std::vector<std::string> lobby;
    bridge->RegisterGameToLobbyEvent(
        [&lobby](Update evt, const engine::ObjectArray& obj) {
            lobby.push_back(std::to_string(static_cast<int>(evt)) + ":" + std::to_string(obj.size()));
        },
        [] { return int64_t{5'000'000'000}; });
    bridge->RegisterForceLogOutCallBack([&lobby](const std::string& msg) { lobby.push_back("logout " + msg); });
    std::string token = "t1";
    bridge->RegisterJWT([&token] { return token; }, [&token](const std::string& jwt) { token = jwt; });
    bridge->RegisterCheckJWTRefreshCallBack([] { return true; });

    // What a game keeps between frames.
    auto credit = bridge->LobbyCredit();
    auto getJWT = bridge->GetJWT();
    auto setJWT = bridge->SetJWT();
    auto refreshing = bridge->IsDoRefreshJWT();
    auto maxBet = bridge->GetMaxBetLevel();

    bridge->OnGameToLobbyTrigger(Update::ON_CREDIT_CHANGE, {engine::Any(1)});
    bridge->ForceLogout("No Response.(-1)");
    EXPECT_EQ(credit(), 5'000'000'000);
    setJWT("t2");
    EXPECT_EQ(getJWT(), "t2");
    EXPECT_TRUE(refreshing());
    EXPECT_EQ(maxBet(), 0);  // never registered
    // Each entry is the event's number and its argument count: ON_CREDIT_CHANGE is 1 and carried
    // one argument, giving 1:1.
    EXPECT_EQ(lobby, (std::vector<std::string>{"1:1", "logout No Response.(-1)"}));

    bridge->OnRelease();
    bridge->OnGameToLobbyTrigger(Update::ON_CREDIT_CHANGE, {});
    bridge->ForceLogout("late");
    // The function was fetched before the release and now yields zero, so it looks up the
    // registered callback when called instead of holding a copy of it.
    EXPECT_EQ(credit(), 0);
    setJWT("t3");
    EXPECT_EQ(token, "t2");
    EXPECT_EQ(getJWT(), "");
    EXPECT_FALSE(refreshing());
    EXPECT_EQ(lobby.size(), 2u);
    // A hook fetched after the release is still callable and gives the default, so games need no
    // check for an empty function.
    EXPECT_EQ(bridge->LobbyCredit()(), 0);
}

}  // namespace
