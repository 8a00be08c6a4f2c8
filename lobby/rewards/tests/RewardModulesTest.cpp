/*
 * Checks the rules that decide whether a reward panel may open, and the hooks that tie the reward
 * modules to the lobby. The fixture installs the hooks first, then rebuilds the panel entries and
 * the modules on top of them. The gate tests put a feature into one state, through its module, the
 * user data or the preferences, and ask its gate directly, without loading a panel. Much of that
 * state is static and shared by the run, so it is reset between cases or in teardown.
 */
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "data/models/LoginData.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/DailyBonusModule.h"
#include "lobby/rewards/DeepLinkManager.h"
#include "lobby/rewards/DeepLinkModule.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardModules.h"
#include "lobby/rewards/RewardPanelSettings.h"
#include "lobby/rewards/TimeRewardsModule.h"

#include <functional>
#include <memory>

namespace {

class RewardModulesTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        RewardModules::BindHooks();
        PanelManager::Instance().ExInitialize();  // the entries take the gates now installed
        GameModuleManager::ExInitialize();
        GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
    }
    void TearDown() override {
        // Both values are static and read by the game reward gates. Left at a running bingo round,
        // they would have those gates refuse in a later test.
        LobbyController::LobbyGameType = LobbyGameType::None;
        LobbyGameUpdate::CurGameState() = LobbyGameUpdate::GameState::None;
        // Assigning an empty value drops every installed hook at once, before the modules they may
        // reach are reset.
        LobbyStageHooks::Instance() = {};
        GameModuleManager::Reset();
        // The next fixture's app root makes no modules that would ask a server.
        GameModuleManager::SetExTypes<>();
        Common::Data::CSGameConfig::TotalBetMax = 0;
        LobbyPanelFixture::TearDown();
    }

    // The result is a reference, so what a case writes through it is what the gate later reads
    // from the same module.
    template <class T>
    static T& Module() {
        return GameModuleManager::Get<T>();
    }
    // A panel type without a gate gives false here too, so false alone does not prove a refusal.
    // The last check of the gate table asks ForPanel directly for that reason.
    static bool CanShow(PanelType type, PopType popType) {
        std::unique_ptr<PanelSettingBase> gate = RewardPanelSettings::ForPanel(type);
        return gate && gate->CanShow(popType, {});
    }
};

TEST_F(RewardModulesTest, TheRegistryHoldsTheSixModulesForTheWholeRun) {
    // Kept by reference, so that its address can be compared after a second root is made.
    DeepLinkModule& deepLink = Module<DeepLinkModule>();
    EXPECT_NO_THROW(Module<DailyBingoModule>());
    EXPECT_NO_THROW(Module<DailyBonusModule>());
    EXPECT_NO_THROW(Module<TimeRewardsModule>());
    EXPECT_NO_THROW(Module<BigWheelModule>());
    EXPECT_NO_THROW(Module<PiggyBankModule>());
    // A root made again keeps the modules it finds.
    engine::GameObject* second = Place("SecondRoot", root(), {0, 0}, {10, 10})->gameObject();
    second->AddComponent<MainControl>();
    // The same address means the same object. If a second MainControl replaced the modules, the
    // state they hold would be lost.
    EXPECT_EQ(&Module<DeepLinkModule>(), &deepLink);
}

// The lobby calls a hook, the hook writes the preference, and BigWheelModule reads it back. With
// nothing stored the module gives 0; after 104 is set, the raw preference and the module both give
// 104.
TEST_F(RewardModulesTest, TheLobbyStoresTheLastSlotGameInThePreferences) {
    EXPECT_EQ(BigWheelModule::SlotGameLastGameIdTemp(), 0);
    LobbyStageHooks::Instance().setSlotGameLastGameId(104);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SlotGameLastGameIdTempKey"), 104);
    EXPECT_EQ(BigWheelModule::SlotGameLastGameIdTemp(), 104);
}

// Each row names a panel, the way it is asked for and one state to ask in. PopType::None stands
// for opening on demand and PopType::Init for popping up at start-up, where several gates are
// stricter. The big wheel, daily bingo and piggy bank open on demand with nothing set, but at
// start-up only when their state gives a reason.
TEST_F(RewardModulesTest, EachRewardGateAnswersFromItsFeaturesState) {
    struct Case {
        const char* name;
        PanelType type;
        PopType popType;
        // Runs after the loop has reset the shared state, so a row sets only what differs.
        std::function<void(Common::Data::UserData&)> given;
        bool allowed;
    };
    // The outer call takes the numbers and returns the function that the loop runs later. They are
    // captured by value, because a reference to a parameter would be dead by then.
    auto wheel = [](int32_t state, int32_t multipleIndex) {
        return [=](Common::Data::UserData&) {
            auto reply = std::make_shared<RewardRecords::RewardService_UpdateBigWheelState_Response>();
            // The state is optional in the reply and starts empty, so it has to be created before
            // its fields are written.
            reply->bigWheelState.emplace();
            reply->bigWheelState->state = state;
            reply->bigWheelState->multipleIndex = multipleIndex;
            Module<BigWheelModule>().SetResultData(reply);
        };
    };
    auto dailyBingo = [](int32_t state) {
        return [=](Common::Data::UserData&) {
            auto reply = std::make_shared<RewardRecords::RewardService_UpdateDailyBingoState_Response>();
            reply->dailyBingoState.emplace();
            reply->dailyBingoState->state = state;
            // Stored directly as the module's last reply, so the gate answers as if the server had
            // already been asked.
            Module<DailyBingoModule>().ResultData = reply;
        };
    };
    // No state and an idle state differ for this gate: at start-up the row before any reply is
    // allowed, while status 0 is refused and status 1 is allowed.
    auto timely = [](int32_t status) {
        return [=](Common::Data::UserData&) {
            auto state = std::make_shared<RewardRecords::BingoTimelyState>();
            state->status = status;
            Module<TimeRewardsModule>().BingoTimelyState = state;
        };
    };
    auto nothing = [](Common::Data::UserData&) {};
    // For the wheel either number is enough at start-up: wheel(4, 2) opens by its state and
    // wheel(2, 4) by its multiplier index, while wheel(1, 2) has neither. The first social reward
    // needs two things at once, a social login and a reward not yet granted, so each is missing in
    // one row.
    const Case cases[] = {
        {"level-up without its flag", PanelType::LevelUpPanel, PopType::None, nothing, false},
        {"level-up with its flag", PanelType::LevelUpPanel, PopType::Init,
         [](Common::Data::UserData& user) { user.LevelUpPopFlag = true; }, true},
        {"big wheel on demand", PanelType::BigWheelPanel, PopType::None, nothing, true},
        {"big wheel at start-up before any reply", PanelType::BigWheelPanel, PopType::Init, nothing, false},
        {"big wheel at start-up, filling", PanelType::BigWheelPanel, PopType::Init, wheel(1, 2), false},
        {"big wheel at start-up, spun", PanelType::BigWheelPanel, PopType::Init, wheel(4, 2), true},
        {"big wheel at start-up, top multiplier", PanelType::BigWheelPanel, PopType::Init, wheel(2, 4), true},
        {"first social reward for a guest", PanelType::FbRewardsPanel, PopType::None, nothing, false},
        {"first social reward, social login", PanelType::FbRewardsPanel, PopType::None,
         [](Common::Data::UserData&) {
             GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
         },
         true},
        {"first social reward already granted", PanelType::FbRewardsPanel, PopType::None,
         [](Common::Data::UserData& user) {
             user.FbFirstReward = true;
             GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Facebook;
         },
         false},
        {"game rewards, bar not full", PanelType::GameRewardsPanel, PopType::None,
         [](Common::Data::UserData& user) { user.SetGameRewardsValue(999); }, false},
        {"game rewards, bar full", PanelType::GameRewardsPanel, PopType::None,
         [](Common::Data::UserData& user) { user.SetGameRewardsValue(1000); }, true},
        {"redeem now in the lobby", PanelType::GameRewardRedeemImmediately, PopType::None, nothing, true},
        {"daily bingo on demand", PanelType::DailyBingoPanel, PopType::None, nothing, true},
        {"daily bingo at start-up before any reply", PanelType::DailyBingoPanel, PopType::Init, nothing, false},
        {"daily bingo at start-up, play over", PanelType::DailyBingoPanel, PopType::Init, dailyBingo(0), false},
        {"daily bingo at start-up, a free draw", PanelType::DailyBingoPanel, PopType::Init, dailyBingo(1), true},
        {"daily bonus on demand", PanelType::DailyBounsPanel, PopType::None, nothing, true},
        {"daily bonus at start-up, collected", PanelType::DailyBounsPanel, PopType::Init,
         [](Common::Data::UserData&) { Common::Data::CSGameConfig::SetDailyBounsPopFlag(false); }, false},
        {"daily bonus at start-up, waiting", PanelType::DailyBounsPanel, PopType::Init,
         [](Common::Data::UserData&) { Common::Data::CSGameConfig::SetDailyBounsPopFlag(true); }, true},
        {"deep link with nothing pending", PanelType::DeepLinkRewardPanel, PopType::None, nothing, false},
        {"deep link pending", PanelType::DeepLinkRewardPanel, PopType::Init,
         [](Common::Data::UserData&) { engine::PlayerPrefs::SetString("DeeplinkRewardIdTempKey", "r-7"); }, true},
        {"time rewards at start-up before any reply", PanelType::TimeRewardsPanel, PopType::Init, nothing, true},
        {"time rewards at start-up, idle", PanelType::TimeRewardsPanel, PopType::Init, timely(0), false},
        {"time rewards at start-up, lucky game ready", PanelType::TimeRewardsPanel, PopType::Init, timely(1), true},
        {"time rewards on demand, idle", PanelType::TimeRewardsPanel, PopType::None, timely(0), true},
        {"piggy bank on demand", PanelType::PiggyBankPanel, PopType::None, nothing, true},
        {"piggy bank at start-up, pigs filling", PanelType::PiggyBankPanel, PopType::Init, nothing, false},
        {"piggy bank at start-up, silver pig full", PanelType::PiggyBankPanel, PopType::Init,
         [](Common::Data::UserData&) { Module<PiggyBankModule>().curSilverPigState = 2; }, true},
        {"piggy bank at start-up, purchase unfinished", PanelType::PiggyBankPanel, PopType::Init,
         [](Common::Data::UserData&) { engine::PlayerPrefs::SetString("PiggyBankReceipt", "receipt"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resets come before given, which then writes over them; in the other order a row's
        // own state would be lost. The start-up rows of the daily bonus set their flag themselves,
        // to false and to true.
        GameModuleManager::ExInitialize();
        user_->LevelUpPopFlag = false;
        user_->FbFirstReward = false;
        GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform = LoginPlatform::Guest;
        // Drops the pending link id and the piggy bank receipt that rows leave in the preferences.
        // Kept, they could open a gate that a later row expects shut.
        engine::PlayerPrefs::DeleteAll();
        // A small maximum makes both sides of the limit easy to set: 999 of 1,000 is refused and
        // 1,000 is allowed.
        Common::Data::CSGameConfig::TotalBetMax = 1000;
        user_->SetGameRewardsValue(0);
        c.given(*user_);
        EXPECT_EQ(CanShow(c.type, c.popType), c.allowed);
    }
    // A panel outside these settings gets a null pointer, not a gate that refuses, so code that
    // calls ForPanel has to check for null.
    EXPECT_EQ(RewardPanelSettings::ForPanel(PanelType::AdvPanel), nullptr);
}

// Only the game state changes between the two halves, from DealingBall to Idle, while the lobby
// stays on BingoGame. So it is the running round that makes the gate refuse, not the bingo lobby
// as such.
TEST_F(RewardModulesTest, TheGameRewardGatesRefuseWithAMessageWhileABingoRoundRuns) {
    LobbyController::LobbyGameType = LobbyGameType::BingoGame;
    LobbyGameUpdate::CurGameState() = LobbyGameUpdate::GameState::DealingBall;
    EXPECT_FALSE(CanShow(PanelType::GameRewardRedeemImmediately, PopType::None));
    // The message may take some frames to appear, so it is waited for and not read at once.
    EXPECT_TRUE(RunUntil([] { return Shown() != nullptr; }));

    // Cleared before the second call, so that a message found at the end could only come from that
    // call.
    MessageManager::ClearAllMessage();
    LobbyGameUpdate::CurGameState() = LobbyGameUpdate::GameState::Idle;
    EXPECT_TRUE(CanShow(PanelType::GameRewardRedeemImmediately, PopType::None));
    // Two frames give a message time to show, had the allowed call raised one.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Shown(), nullptr);
}

// The same hook is called twice and only the stored id differs, so the id is what decides whether
// a panel opens.
TEST_F(RewardModulesTest, ADeepLinkTriggerOpensTheRewardPanelOnlyWhenARewardIsPending) {
    PanelManager& manager = PanelManager::Instance();
    LobbyStageHooks::Instance().deepLinkTrigger();
    // Loading a panel takes frames, so a few are run before the check that none was made.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(manager.Entry(PanelType::DeepLinkRewardPanel)->Panel.Get(), nullptr);

    // Written straight to the preferences, where the pending id is looked up. No link data has to
    // arrive in this run, so an id stored earlier is enough to open the panel.
    engine::PlayerPrefs::SetString(DeepLinkManager::DeeplinkRewardIdTempKey, "r-9");
    LobbyStageHooks::Instance().deepLinkTrigger();
    ASSERT_TRUE(RunUntil([&] { return manager.Entry(PanelType::DeepLinkRewardPanel)->IsLoadDone; }));
    EXPECT_NE(manager.Entry(PanelType::DeepLinkRewardPanel)->Panel.Get(), nullptr);
}

}  // namespace
