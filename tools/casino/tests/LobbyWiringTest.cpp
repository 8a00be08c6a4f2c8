// The lobby as a new player meets it: the whole program in this process against the devserver on
// a loop-back port, driven by the console's commands.
#include "app/AttributionHooks.h"
#include "app/CasinoApp.h"
#include "app/MainControl.h"
#include "app/bridge/GameLoadFailure.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/ShippedSettings.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/bundles/PathSetting.h"
#include "engine/input/EventSystem.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Image.h"
#include "tools/ProgramParts.h"
#include "tools/devserver/DevServer.h"
#include "ui/core/FPS.h"
#include "ui/core/PanelManager.h"
#include "ui/core/UGUI_EmptyRaycastTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Hook {
    std::string name;
    bool set;
};

// Every hook of a table, by name. Each table is a row of std::function members alone, so its size
// counts them: a hook added to a table and not listed here stops this file from compiling.
template <class Table>
constexpr bool Lists(size_t listed) {
    return sizeof(Table) == listed * sizeof(std::function<void()>);
}
#define HOOK(table, member) \
    Hook { #table "." #member, static_cast<bool>(table.member) }

std::vector<Hook> EveryLobbyHook() {
    const LobbyStageHooks& stage = LobbyStageHooks::Instance();
    static_assert(Lists<LobbyStageHooks>(20), "list every LobbyStageHooks member below");
    const LobbyPanelHooks& panels = LobbyPanelHooks::Instance();
    static_assert(Lists<LobbyPanelHooks>(21), "list every LobbyPanelHooks member below");
    const PanelManagerHooks& manager = PanelManager::Hooks();
    static_assert(Lists<PanelManagerHooks>(24), "list every PanelManagerHooks member below");
    const LobbyShellHooks& shell = LobbyShellHooks::Instance();
    static_assert(Lists<LobbyShellHooks>(13), "list every LobbyShellHooks member below");
    const GameLoadFailure& failure = GameLoadFailure::Hooks();
    static_assert(Lists<GameLoadFailure>(2), "list every GameLoadFailure member below");
    const AttributionHooks& attribution = AttributionHooks::Instance();
    static_assert(Lists<AttributionHooks>(5), "list every AttributionHooks member below");
    return {
        HOOK(stage, bingoServer),
        HOOK(stage, barsInit),
        HOOK(stage, barsOnEnterGame),
        HOOK(stage, barsOnBackToLobby),
        HOOK(stage, barsSetBingoSN),
        HOOK(stage, analyticsInitial),
        HOOK(stage, analyticsOnBackToLobby),
        HOOK(stage, sendGameEvent),
        HOOK(stage, updateBingoBetAmount),
        HOOK(stage, getAccountInfo),
        HOOK(stage, getGameRewardData),
        HOOK(stage, checkLvUpRewardsStatus),
        HOOK(stage, checkUnfinishedPurchases),
        HOOK(stage, uploadInstallInfo),
        HOOK(stage, sendAttributionEvent),
        HOOK(stage, deepLinkTrigger),
        HOOK(stage, setSlotGameLastGameId),
        HOOK(stage, bingoGameName),
        HOOK(stage, loadAdvIconResource),
        HOOK(stage, attachBarWidgets),

        HOOK(panels, initPopPanel),
        HOOK(panels, popFlowIsProcess),
        HOOK(panels, popHideFlag),
        HOOK(panels, setPopHideFlag),
        HOOK(panels, newMailFlag),
        HOOK(panels, updateMailNewFlag),
        HOOK(panels, notifyLevelUpComplete),
        HOOK(panels, playerProfile),
        HOOK(panels, friendProfile),
        HOOK(panels, openSingleStore),
        HOOK(panels, sendOpenAdv),
        HOOK(panels, sendStoreInfo),
        HOOK(panels, sendAttribution),
        HOOK(panels, sendDailyRewards),
        HOOK(panels, sendVideoAds),
        HOOK(panels, showQuestsGameRewards),
        HOOK(panels, buyProduct),
        HOOK(panels, keepFeaturePurchase),
        HOOK(panels, featurePurchaseWaiting),
        HOOK(panels, playRewardVideo),
        HOOK(panels, playRewardEffect),

        HOOK(manager, isDoForceLogout),
        HOOK(manager, setResourceLoadingMask),
        HOOK(manager, setMaskProgress),
        HOOK(manager, nextPopPanelStart),
        HOOK(manager, makeGate),
        HOOK(manager, loadAssetBundle),
        HOOK(manager, unloadAssetBundle),
        HOOK(manager, stringMsg),
        HOOK(manager, okDialog),
        HOOK(manager, yesNoDialog),
        HOOK(manager, hasAdvRow),
        HOOK(manager, advSystemRow),
        HOOK(manager, advUrl),
        HOOK(manager, packageCount),
        HOOK(manager, isAlreadyBuyPackage),
        HOOK(manager, buyPackage),
        HOOK(manager, checkGameOpen),
        HOOK(manager, checkUnLockLevel),
        HOOK(manager, checkIsCache),
        HOOK(manager, startPreloadGame),
        HOOK(manager, isGameShowing),
        HOOK(manager, nowGameType),
        HOOK(manager, onLobbySuspend),
        HOOK(manager, onLobbyUnSuspend),

        HOOK(shell, storagePath),
        HOOK(shell, setMask),
        HOOK(shell, onLobbySuspend),
        HOOK(shell, onLobbyUnSuspend),
        HOOK(shell, lobbyGameType),
        HOOK(shell, setBetList),
        HOOK(shell, setNowMaxBetIndex),
        HOOK(shell, setTempBetIndex),
        HOOK(shell, setLanguageControllerType),
        HOOK(shell, languageControllerOnChange),
        HOOK(shell, setGetStringDelegate),
        HOOK(shell, bridgeOnLanguageChange),
        HOOK(shell, makeSingleLoader),

        HOOK(failure, barsBackToLobby),
        HOOK(failure, closeGameAnalytics),

        HOOK(attribution, isOrganic),
        HOOK(attribution, conversionData),
        HOOK(attribution, resetTemp),
        HOOK(attribution, setDeepLinkData),
        HOOK(attribution, linkType),
    };
}
#undef HOOK

// Hooks the program leaves empty on purpose, each doing nothing while empty, with the reason. A
// hook that gets installed must leave this list.
const std::set<std::string> kLeftEmpty = {
    // The level's bet list for the bingo games: joined, it changes the bets every title starts
    // from, which the bingo titles do not take yet.
    "shell.setBetList",
    "shell.setNowMaxBetIndex",
    "shell.setTempBetIndex",
};

// One run of the program: a guest account, the lobby, Quenmoor, and home again.
class LobbyWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path work = engine::testing::FreshFolder("casino-lobby");
        devserver::DevServer::Options serverOptions{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, work / "players.sqlite", {}};
        serverOptions.keptRequests = 4096;
        server_ = new devserver::DevServer(serverOptions);
        ASSERT_GT(server_->Start(), 0);
        const std::filesystem::path settings = shippedsettings::CopyTo(work);

        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        JoinProgramParts();
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(20261227);
        engine::Engine::UseRealClock();
        AppOptions options;
        options.dataDir = work / "data";
        options.settingsDir = settings;
        options.server = server_->BaseUrl();
        options.quitAfter = 240;
        // A commands file's run prints a line for each game it opens, with the game's kind.
        options.commandsFile = work / "commands.txt";
        std::ofstream(options.commandsFile) << "open 5\n";
        std::ostringstream out;
        std::ostringstream err;
        {
            CasinoApp app(options, out, err);
            ASSERT_TRUE(app.Start()) << err.str();
            auto run = [&app](const std::string& line) {
                const bool goesOn = app.Execute(line);
                if (app.exitStatus() != 0) ADD_FAILURE() << line << " failed";
                return goesOn && app.exitStatus() == 0;
            };
            for (const char* line :
                 {"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
                  "expect panel shown: Choose a login",
                  "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest", "expect dialog shown: Rules",
                  "tap Canvas/LoginController/ObjRule/Confirm", "expect stage shown: Lobby",
                  "expect dialog shown: MessageNormal"})
                if (!run(line)) break;
            // The lobby is up and its start-up series runs.
            for (const Hook& hook : EveryLobbyHook())
                if (!hook.set) unsetAtLobby_.push_back(hook.name);
            ReadTheAppRoot();
            requestsBeforeHome_ = server_->Requests().size();
            for (const char* line :
                 {"open 5", "expect game: Quenmoor, state: Idle", "home", "expect lobby: home", "wait 1"})
                if (!run(line)) break;
        }
        printed_ = out.str() + err.str();
        engine::Engine::Reset();
        // The player of this run goes with it: the next suite logs in afresh.
        GameDatasManager::Reset();
    }
    static void TearDownTestSuite() {
        server_->Stop();
        delete server_;
        server_ = nullptr;
    }

    // The frame-rate label and the empty mask of the app root, as the lobby has them.
    static void ReadTheAppRoot() {
        MainControl* root = MainControl::Instance();
        if (!root) return;
        const engine::Transform* fps = root->transform()->Find("FpsObj");
        fpsLabelHidden_ = fps && fps->gameObject()->GetComponent<FPS>() && !fps->gameObject()->activeSelf();
        engine::Transform* maskNode = root->transform()->Find("EmptyMask");
        if (!maskNode) return;
        engine::GameObject* mask = maskNode->gameObject();
        maskDrawsNothing_ = mask->GetComponent<UGUI_EmptyRaycastTarget>() && !mask->GetComponent<engine::Image>();
        root->SetMask(MainControl::MaskType::Empty, true, false);
        const std::optional<engine::Vector2> centre = engine::EventSystem::ScreenCenterOf(mask);
        const std::vector<engine::RaycastResult> hits =
            centre ? engine::EventSystem::RaycastAll(*centre) : std::vector<engine::RaycastResult>{};
        // Only the dialog layer, where the lobby's first question waits, lies above it.
        const engine::Transform* dialogs = root->transform()->Find("SystemMsgLayer");
        for (const engine::RaycastResult& hit : hits) {
            const engine::GameObject* object = hit.gameObject.Get();
            if (object && dialogs && object->transform()->IsChildOf(dialogs)) continue;
            maskTakesTouches_ = object == mask;
            break;
        }
        root->SetMask(MainControl::MaskType::Empty, false, false);
    }

    static inline devserver::DevServer* server_ = nullptr;
    static inline bool fpsLabelHidden_ = false;
    static inline bool maskDrawsNothing_ = false;
    static inline bool maskTakesTouches_ = false;
    static inline std::vector<std::string> unsetAtLobby_;
    static inline size_t requestsBeforeHome_ = 0;
    static inline std::string printed_;
};

TEST_F(LobbyWiringTest, TheGameServerOfEveryLinkedTitleIsRegisteredAtStartUp) {
    using BingoProtocol::GameType;
    EXPECT_EQ(BingoGameServers::Registered(),
              (std::vector<GameType>{GameType::Tovenar, GameType::Quenmoor, GameType::Birrolet, GameType::Halvane,
                                     GameType::Fennick, GameType::Mirazel}));
}

// A title's model joins by the same start-up calls as its game server: the game scene finds a
// model for every title the host can deal.
TEST_F(LobbyWiringTest, TheModelOfEveryLinkedTitleIsRegisteredAtStartUp) {
    EXPECT_EQ(RIZori::PatternBingoModel::RegisteredTitles(), BingoGameServers::Registered());
}

TEST_F(LobbyWiringTest, EveryLobbyHookIsInstalledOnceTheLobbyIsUp) {
    std::vector<std::string> unexpected;
    for (const std::string& name : unsetAtLobby_)
        if (!kLeftEmpty.contains(name)) unexpected.push_back(name);
    EXPECT_TRUE(unexpected.empty()) << "left unset at the lobby stage: " << ::testing::PrintToString(unexpected);
    for (const std::string& name : kLeftEmpty)
        EXPECT_NE(std::find(unsetAtLobby_.begin(), unsetAtLobby_.end(), name), unsetAtLobby_.end())
            << name << " is installed now: take it off the list of hooks left empty";
}

// The frame-rate label is hidden from the start; the empty mask draws nothing and, shown, takes
// the touches meant for what lies below it.
TEST_F(LobbyWiringTest, TheAppRootHidesItsFrameRateAndItsEmptyMaskBlocksUnseen) {
    EXPECT_TRUE(fpsLabelHidden_);
    EXPECT_TRUE(maskDrawsNothing_);
    EXPECT_TRUE(maskTakesTouches_);
}

// A slot and a bingo title may share a name: the line of a commands file's game says its kind.
TEST_F(LobbyWiringTest, ACommandsFilesTitleLineSaysTheGamesKind) {
    EXPECT_NE(printed_.find("title 1 of 1: Quenmoor (bingo, game 5)\n"), std::string::npos) << printed_;
}

TEST_F(LobbyWiringTest, GoingHomeRefreshesTheAccountAndChecksForLevelUpRewards) {
    const std::vector<std::string> requests = server_->Requests();
    ASSERT_GE(requests.size(), requestsBeforeHome_) << printed_;
    auto askedAfterOpening = [&](const std::string& method) {
        return std::count_if(requests.begin() + static_cast<std::ptrdiff_t>(requestsBeforeHome_), requests.end(),
                             [&](const std::string& path) { return path.ends_with("/" + method); });
    };
    EXPECT_EQ(askedAfterOpening("LoginService/GetAccountInfo"), 1) << ::testing::PrintToString(requests);
    EXPECT_EQ(askedAfterOpening("RewardService/CheckLvReward"), 1) << ::testing::PrintToString(requests);
}

}  // namespace
