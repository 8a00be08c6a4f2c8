#include "app/BingoGameTempManager.h"
#include "app/BingoTitleNames.h"
#include "app/LanguageController.h"
#include "app/LoadingPage.h"
#include "app/LobbyGameUpdate.h"
#include "app/bridge/BingoHostLink.h"
#include "app/bridge/GameEvent.h"
#include "app/bridge/GameLoadFailure.h"
#include "app/lobby/BingoGameIcon.h"
#include "app/lobby/LobbyMain.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/UpDownBar.h"
#include "app/tests/GameBundleSupport.h"
#include "app/tests/LobbyTestSupport.h"
#include "core/timer/TimerEx.h"
#include "core/utility/ApplicationEx.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/models/CSGameConfig.h"
#include "data/models/ToGameEvent.h"
#include "data/tables/LanguageType.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/Application.h"

#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/support/FixtureServer.h"
#include "net/DataStruct/GameSettingService.h"
#include "net/DataStruct/RecordMapping.h"
#include "ui/core/PanelManager.h"
#include "ui/widgets/ScrollPointV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"
#include "ui/widgets/ScrollingDataCollection.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using Common::Event::EventTable::LobbyUpdate;
using Korvane::Slot::SlotGameToLobbyUpdate;
using lobbytest::LobbyFixture;

class LobbyStageTest : public LobbyFixture {};

// The icons bound by the game list, by the data index their name carries.
std::map<int32_t, BingoGameIcon*> BoundIcons(engine::GameObject* view) {
    std::map<int32_t, BingoGameIcon*> icons;
    ScrollRectV2_Resource* list = view->GetComponent<LobbyMain>()->ScrollRectGameObj.Get();
    engine::Transform* content = list->itemContainer();
    for (int32_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject* cell = content->GetChild(i)->gameObject();
        int32_t index = -1;
        if (std::sscanf(cell->name().c_str(), "item [%d]", &index) == 1)
            icons[index] = cell->GetComponent<BingoGameIcon>();
    }
    return icons;
}

// An open game the game book has no row for is left out of the lobby's list, and the icon list
// counts the list: no icon is left empty at its end, and the icons after it show the games after.
TEST_F(LobbyStageTest, AnOpenGameWithoutAGameRowGetsNoIconAndLeavesNoEmptyOne) {
    auto& ids = Common::Data::CSGameConfig::OpenGameIdList;
    const std::vector<int32_t> listed = ids;
    ASSERT_GT(listed.size(), 2u);
    ids.insert(ids.begin() + 1, 999999);
    Lobby().GameList.reset();
    engine::GameObject* view = Wake();
    ASSERT_NE(view, nullptr);
    LobbyMain* main = view->GetComponent<LobbyMain>();
    EXPECT_EQ(main->ScrollRectGameObj->itemCount(), static_cast<int32_t>(listed.size()));
    ASSERT_TRUE(RunUntil([&] { return !BoundIcons(view).empty(); }));
    for (const auto& [index, icon] : BoundIcons(view)) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(icon->Data());
        EXPECT_EQ(icon->Data()->GameId, listed[static_cast<size_t>(index)]);
    }
}

// The lobby scene carries the bars: woken, the top bar shows the player's credit and the bottom
// bar its feature buttons; the home button waits for a game.
TEST_F(LobbyStageTest, TheLobbySceneCarriesTheBarsAndWakingSetsThemUp) {
    User().Credit = 1'234'567;
    ASSERT_NE(Wake(), nullptr);
    auto* bar = engine::Object::FindObjectOfType<UpDownBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(engine::ConsolePresenter::PathOf(*bar->gameObject()), "Canvas/LobbyController/UpDownBar");
    ASSERT_TRUE(RunUntil([&] {
        const auto texts = engine::ConsolePresenter::VisibleTexts(*bar->transform()->Find("UpBar")->gameObject());
        return std::find(texts.begin(), texts.end(), "1,234,567") != texts.end();
    }));
    EXPECT_TRUE(bar->DownBar->activeInHierarchy());
    EXPECT_FALSE(bar->Homebutton->activeInHierarchy());
    EXPECT_TRUE(bar->ProfileIcon->activeInHierarchy());
}

// Once woken, the lobby hears the app come back through the app-wide notices: its restore starts
// a new attribution session; destroyed, it no longer hears them.
TEST_F(LobbyStageTest, TheWokenLobbyHearsTheAppComeBackThroughTheAppWideNotices) {
    std::vector<std::string> sent;
    LobbyStageHooks::Instance().sendAttributionEvent = [&sent](const std::string& name) { sent.push_back(name); };
    ASSERT_NE(Wake(), nullptr);
    ASSERT_TRUE(RunUntil([&] {
        ApplicationEx::OnAppRestore.Raise();
        return !sent.empty();
    }));
    EXPECT_EQ(sent, std::vector<std::string>{"af_session"});
    ApplicationEx::OnAppPause.Raise();
    EXPECT_EQ(sent.size(), 1u);
    const size_t listeners = ApplicationEx::OnAppRestore.Count();
    engine::Object::DestroyImmediate(lobby_->gameObject());
    lobby_ = nullptr;
    EXPECT_EQ(ApplicationEx::OnAppRestore.Count(), listeners - 1);
}

TEST_F(LobbyStageTest, WakingShowsTheMainViewWithAnIconPerOpenGameFromTheBooks) {
    LobbyController::LobbyMode = LobbyController::LobbyType::GAME;  // left over from an earlier stage
    std::ostringstream console;
    engine::ConsolePresenter presenter(console);
    engine::GameObject* view = Wake();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
    LobbyMain* main = view->GetComponent<LobbyMain>();
    const auto& ids = Common::Data::CSGameConfig::OpenGameIdList;
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(main->ScrollRectGameObj->itemCount(), 50);
    EXPECT_FLOAT_EQ(main->AdvPlayTime(), 6);  // configuration row 1
    ASSERT_TRUE(RunUntil([&] { return !BoundIcons(view).empty(); }));
    for (const auto& [index, icon] : BoundIcons(view)) {
        SCOPED_TRACE(index);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->Data());
        EXPECT_EQ(icon->Data()->GameId, ids[static_cast<size_t>(index)]);
    }
    EXPECT_EQ(BoundIcons(view).at(0)->Data()->LobbyGameType, LobbyGameType::BingoGame);
    // What a player would see: the first game to download, the second locked below its level.
    engine::Engine::Tick();
    EXPECT_NE(console.str().find("icon shown: Quenmoor (5): download"), std::string::npos) << console.str();
    EXPECT_NE(console.str().find("icon shown: Birrolet (6): locked"), std::string::npos) << console.str();
    // Reaching the level that unlocks a game refreshes the icons in the same view.
    User().SetLevel(3);
    engine::Engine::Tick();
    EXPECT_EQ(MainView(), view);
    EXPECT_EQ(BoundIcons(view).at(1)->gameObject()->GetComponent<engine::PresentedView>()->title,
              "Birrolet (6): download");
}

// The advert carousel shows a dot per advert under its pages, the highlight on the page in view,
// which follows the carousel as it turns by itself.
TEST_F(LobbyStageTest, TheAdvertCarouselsDotsFollowItsPage) {
    LobbyStageHooks::Instance().loadAdvIconResource =
        [](std::shared_ptr<AdvIconSingleData>, std::function<void(int32_t)>) -> engine::Coroutine { co_return; };
    engine::GameObject* view = Wake();
    ASSERT_NE(view, nullptr);
    // Three adverts where the books here have none.
    Lobby().AdvIconList = Common::Data::LobbyData::AdvIconDataList{std::make_shared<AdvIconSingleData>(11, 0, 2),
                                                                   std::make_shared<AdvIconSingleData>(12, 40, 0),
                                                                   std::make_shared<AdvIconSingleData>(13, 41, 2)};
    view->GetComponent<LobbyMain>()->SetAdvIcon();
    ScrollRectV2_Resource* carousel = view->GetComponent<LobbyMain>()->ScrollRectADObj.Get();
    ScrollPointV2* points = carousel->scrollPoint();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->pageCount(), 3);
    engine::Transform* dots = points->transform();
    ASSERT_EQ(dots->childCount(), 4);  // three dots and the highlight, drawn last
    engine::Transform* highlight = points->selectedPoint->transform();
    EXPECT_EQ(dots->GetChild(3), highlight);
    auto onDot = [&](int32_t page) {
        return highlight->localPosition().x == dots->GetChild(page)->localPosition().x &&
               highlight->localPosition().y == dots->GetChild(page)->localPosition().y;
    };
    engine::Engine::RunFrames(2);
    EXPECT_NE(dots->GetChild(0)->localPosition().x, dots->GetChild(1)->localPosition().x) << "the dots are laid out";
    EXPECT_TRUE(onDot(0));
    ASSERT_TRUE(RunUntil([&] { return carousel->currentPageIndex() == 1 && onDot(1); }));
    EXPECT_FALSE(onDot(0));
}

}  // namespace

namespace {

// The game scenes loaded now, in load order.
std::vector<std::string> GameScenes() {
    std::vector<std::string> names;
    for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (const std::string name = engine::SceneManager::GetSceneAt(i).name();
            name == "SlotScene" || name == "BingoBase")
            names.push_back(name);
    return names;
}

// A panel the series opens as its advert entry; it shows until closed.
class SeriesAdvertPanel : public PanelBase {
public:
    SeriesAdvertPanel() = default;
    SeriesAdvertPanel(const SeriesAdvertPanel& other) : PanelBase(other) {}
    PanelType Type() const override { return PanelType::AdvPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray) override {
        PopType = popType;
        Show();
        co_return;
    }
};

}  // namespace

ENGINE_TYPE(SeriesAdvertPanel, "LobbyStageTest.SeriesAdvertPanel") { type.Base<PanelBase>(); }

namespace {

// A slot game as the bridge sees it; every call lands in the lobby test's trace.
class FakeSlotProvider : public Korvane::IGameProvider {
public:
    FakeSlotProvider(std::vector<std::string>* trace, std::vector<std::string>* heard) : trace_(trace), heard_(heard) {}
    std::string GameID() const override { return "slot"; }
    ::GameToLobbyData& GameToLobbyData() override { return toLobby_; }
    ::LobbyToGameData& LobbyToGameData() override { return toGame_; }
    void Load(const Params* param) override {
        trace_->push_back(param ? "provider load with parameters" : "provider load");
    }
    void Unload(const Params*) override { trace_->push_back("provider unload"); }
    void CallGameEvent(const std::string& evt, const engine::Any&) override { heard_->push_back(evt); }
    void Dispose() override {
        trace_->push_back("provider disposed");
        IGameProvider::Dispose();
    }

private:
    std::vector<std::string>* trace_;
    std::vector<std::string>* heard_;
    ::GameToLobbyData toLobby_;
    ::LobbyToGameData toGame_;
};

class LobbyGameTest : public LobbyFixture {
protected:
    static constexpr int32_t kSlotGame = 200001;
    static constexpr int32_t kBingoGame = 5;

    // The lobby opens its games through the real loaders: each game's bundle comes from a
    // loop-back server, the slot games' skin from the packaged bundles.
    void SetUp() override {
        LobbyFixture::SetUp();
        engine::BundleCache::SetRoot(folder_ / "cache");
        std::string bingoName = BingoHostLink::GameTypeName(kBingoGame);
        std::transform(bingoName.begin(), bingoName.end(), bingoName.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Built here, not on the server's thread: libzip reads the time zone, which is not thread-safe.
        bingoBundle_ = gamebundles::Bundle(bingoName, "BingoBase");
        slotBundle_ = gamebundles::Bundle(std::to_string(kSlotGame), "SlotScene");
        const auto skin = folder_ / "slotgames" / "Android" / "uiskin_slot_normal_optional";
        std::filesystem::create_directories(skin.parent_path());
        const std::string skinBundle = gamebundles::Bundle("uiskin_slot_normal_optional", "Skin");
        std::ofstream(skin, std::ios::binary).write(skinBundle.data(), static_cast<std::streamsize>(skinBundle.size()));
        server_.Get("/bingo/Android/bingogameconfig.txt", [bingoName](const httplib::Request&, httplib::Response& res) {
            res.set_content(gamebundles::BingoGameConfigText(bingoName), "text/plain");
        });
        server_.Get("/bingo/Android/" + bingoName, [this](const httplib::Request&, httplib::Response& res) {
            if (bingoMissing_) {
                res.status = 404;
                return;
            }
            res.set_content(bingoBundle_, "application/octet-stream");
        });
        server_.Get("/storage/slotgames/Android/" + std::to_string(kSlotGame),
                    [this](const httplib::Request&, httplib::Response& res) {
                        if (slotMissing_) {
                            res.status = 404;
                            return;
                        }
                        res.set_content(slotBundle_, "application/octet-stream");
                    });
        // The app asks the server's time again on each return from the background.
        server_.Post("/GameSettingService/GetServerTimeStamp", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"retstatus":{"statuscode":1000,"statusMsg":""},"timestamp":1767225600})",
                            "application/json");
        });
        server_.Post("/JackpotService/GetInGameJackpot", [this](const httplib::Request&, httplib::Response& res) {
            ++jackpotAsks_;
            res.set_content(R"({"retstatus":{"statuscode":1000,"statusMsg":""},"basePrizeInfo":{"grand":10000},)"
                            R"("currentPrizeInfo":{"grand":10000}})",
                            "application/json");
        });
        const std::string base = testsupport::LoopbackUrl(testsupport::StartServer(server_, thread_));
        gamebundles::ServeGamesFrom(base);
        gamebundles::AddManifestEntry(std::to_string(kSlotGame));
        CoroutineV2::StartCoroutine(BingoGameConfig::LoadSetting([] {}));
        ASSERT_TRUE(RunUntil([] { return BingoGameConfig::IsLoaded; }));
        LobbyShellHooks::Instance().makeSingleLoader = GameSingleLoaderBase::MakeSingleLoader;

        GameBridge::SlotProviderFactory() = [this] { return std::make_unique<FakeSlotProvider>(&trace_, &heard_); };
        ServiceSetting setting;
        setting.serverpath.pro = base;
        setting.slotgamepath.pro = "http://slot.example/";
        Config::LobbyInitSetting = setting;
        ASSERT_NE(Wake(), nullptr);
        // The wake's own start-up series has run through before each test begins.
        ASSERT_TRUE(RunUntil([this] { return !lobby_->Waking() && !PopFlowManager::Instance()->IsProcess(); }));
        MessageManager::ClearAllMessage();
        trace_.clear();
        pops_.clear();
    }
    void TearDown() override {
        LobbyFixture::TearDown();
        testsupport::StopServer(server_, thread_);
        gamebundles::ClearGameBundles();
        GameLoadFailure::Hooks() = {};
        BingoGameConfig::IsLoaded = BingoGameConfig::SingleLoaderWaitingFlag = false;
        LobbyGameUpdate::OnRelease();
        GameBridge::Instance()->OnRelease();
    }
    void Open(int32_t gameId) {
        Raise(LobbyUpdate::OpenGame, {engine::Any(gameId)});
        ASSERT_TRUE(RunUntil([] { return GameSceneIn(); }));
    }
    // Home with a callback; waits for it.
    void GoHome() {
        bool called = false;
        std::function<void()> callback = [this, &called] {
            trace_.push_back("callback");
            called = true;
        };
        Raise(LobbyUpdate::Home, {engine::Any(callback)});
        ASSERT_TRUE(RunUntil([&] { return called; }));
    }

    httplib::Server server_;
    std::thread thread_;
    std::string bingoBundle_, slotBundle_;
    std::atomic<bool> slotMissing_{false}, bingoMissing_{false};
    std::atomic<int> jackpotAsks_{0};
    std::vector<std::string> heard_;  // what the lobby told the open slot game
};

TEST_F(LobbyGameTest, ASlotGameOpensThroughTheBridgeAndGoingHomeRunsInOrder) {
    User().Credit = 3'000'000'000;
    User().SetJWT(std::string("token-1"));
    Open(200001);
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::GAME);
    EXPECT_EQ(LobbyController::LobbyGameType, LobbyGameType::SlotGame);
    EXPECT_EQ(LobbyController::NowGameType, 200001);
    EXPECT_EQ(trace_, (std::vector<std::string>{"provider load", "bars in game"}));
    GameBridge* bridge = GameBridge::Instance();
    EXPECT_EQ(bridge->GameProvider().LobbyToGameData().gameInfo.gameServerIp, "http://slot.example/");
    EXPECT_EQ(bridge->GameProvider().LobbyToGameData().gameInfo.gameServerPort, "");
    auto credit = bridge->LobbyCredit();
    auto jwt = bridge->GetJWT();
    EXPECT_EQ(credit(), 3'000'000'000);
    EXPECT_EQ(jwt(), "token-1");
    EXPECT_EQ(bridge->GetMaxBetLevel()(), 1);
    ASSERT_TRUE(RunUntil([this] { return MainView() == nullptr; }));  // the lobby view is gone

    // Home while the game is on screen.
    trace_.clear();
    GoHome();
    EXPECT_EQ(trace_, (std::vector<std::string>{"analytics closed", "provider disposed", "account", "game rewards",
                                                "bars home", "level-up check", "callback"}));
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
    EXPECT_EQ(LobbyController::LobbyGameType, LobbyGameType::None);
    EXPECT_NE(MainView(), nullptr);
    EXPECT_EQ(credit(), 0);  // a hook the game kept reaches the lobby no more
    EXPECT_EQ(jwt(), "");

    // Home while the lobby is on screen does nothing, not even the callback.
    trace_.clear();
    bool called = false;
    Raise(LobbyUpdate::Home, {engine::Any(std::function<void()>([&called] { called = true; }))});
    engine::Engine::RunFrames(120);
    EXPECT_FALSE(called);
    EXPECT_TRUE(trace_.empty());
}

// The lobby hands a slot game its game-server address alone: the game's name, hall, machine,
// big-win tiers and jackpot pools stay empty, each game keeping its own defaults, and a game opened
// again is handed nothing it left. The game's meters asking for their pools, and its spin replies,
// are asked of no server and answered with no message.
TEST_F(LobbyGameTest, TheLobbyHandsASlotGameItsGameInfoAlone) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open(kSlotGame);
        heard_.clear();
        Korvane::IGameProvider& game = GameBridge::Instance()->GameProvider();
        game.onGameEventTrigger.Invoke(GameEvent::ON_REQUEST_SLOT_JACKPOT_INIT, engine::Any());
        game.onGameEventTrigger.Invoke(GameEvent::ON_SPINRESPONSE_DATAIN, engine::Any());
        engine::Engine::RunFrames(30);
        const LobbyToGameData& data = game.LobbyToGameData();
        EXPECT_EQ(data.gameInfo.gameServerIp, Config::SlotGameServerPath());
        EXPECT_FALSE(data.machineInfo);
        EXPECT_FALSE(data.scrollingData);
        EXPECT_TRUE(data.gameName.empty());
        EXPECT_TRUE(data.hallName.empty());
        EXPECT_EQ(data.inGameJackpotInfo.basePrizeInfo.grand, 0);
        EXPECT_EQ(data.inGameJackpotInfo.currentPrizeInfo.grand, 0);
        EXPECT_EQ(jackpotAsks_, 0);
        for (const char* jackpot : {ToGameEvent::ON_REQUEST_SLOT_JACKPOT_INIT, ToGameEvent::ON_SLOT_JACKPOT_UPDATE})
            EXPECT_EQ(std::count(heard_.begin(), heard_.end(), jackpot), 0) << jackpot;
        GoHome();
    }
}

TEST_F(LobbyGameTest, TheGameLoadingPageFollowsTheLoaderAndLeavesHalfASecondAfterItsEnd) {
    engine::Engine::RunFor(0.5f);  // the lobby's own loading page has left
    engine::GameObject* pageObject = engine::GameObject::Create("FullLoadingMask");
    LoadingPage* page = pageObject->AddComponent<LoadingPage>();
    page->LoadProgress = engine::GameObject::Create("Progress")->AddComponent<engine::Text>();
    pageObject->SetActive(false);
    root_->FullLoadingMask = page;
    Open(200001);
    EXPECT_TRUE(pageObject->activeSelf());
    engine::Engine::RunFor(1.0f);
    EXPECT_TRUE(pageObject->activeSelf());  // the page waits for the game
    Raise(SlotGameToLobbyUpdate::ON_LOADING_UPDATE, {engine::Any(0.4f)});
    EXPECT_EQ(page->LoadProgress->text(), "40");
    Raise(SlotGameToLobbyUpdate::ON_LOADING_UPDATE, {engine::Any(1.0f)});  // the game is loaded
    EXPECT_TRUE(pageObject->activeSelf());
    EXPECT_EQ(page->NowLoadingTipsType, LoadingPage::LoadingTipsType::GameLoading);
    engine::Engine::RunFor(0.75f);
    EXPECT_FALSE(pageObject->activeSelf());

    pageObject->SetActive(true);
    lobby_->updateProgress(99);
    engine::Engine::RunFor(1.0f);
    EXPECT_TRUE(pageObject->activeSelf());
    EXPECT_EQ(page->LoadProgress->text(), "99");

    // Home: the tip page, then the bar from 0 to 100, then it leaves.
    GoHome();
    EXPECT_EQ(page->NowLoadingTipsType, LoadingPage::LoadingTipsType::LoadingTip);
    EXPECT_EQ(page->LoadProgress->text(), "100");
    EXPECT_FALSE(pageObject->activeSelf());
}

TEST_F(LobbyGameTest, ASecondHomeDuringTheReturnIsIgnored) {
    Open(200001);
    std::vector<std::string> called;
    Raise(LobbyUpdate::Home, {engine::Any(std::function<void()>([&called] { called.push_back("first"); }))});
    Raise(LobbyUpdate::Home, {engine::Any(std::function<void()>([&called] { called.push_back("second"); }))});
    ASSERT_TRUE(RunUntil([&called] { return !called.empty(); }));
    engine::Engine::RunFrames(150);
    EXPECT_EQ(called, std::vector<std::string>{"first"});
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "provider disposed"), 1);
}

// A game that cannot load is not opened at all: the lobby stays whole, bars and view, and says why.
TEST_F(LobbyGameTest, AGameOutsideTheListOrWithNothingToLoadOpensNothing) {
    // An icon of a locked title without a loader, as a game the build does not carry.
    Lobby().GameList->push_back(
        std::make_shared<GameIconSingleData>(424243, GameStatus::Hot, LobbyGameType::SlotGame, 7));
    const struct {
        int32_t game;
        const char* why;
    } cases[] = {
        {424242, "game 424242 is not in the lobby's game list"},
        {424243, "game 424243 has no game to load in this build (its icon unlocks at level 7)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LobbyController::WhyGameCannotOpen(c.game).value_or(""), c.why);
        Raise(LobbyUpdate::OpenGame, {engine::Any(c.game)});
        engine::Engine::RunFrames(5);
        EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY) << c.game;
        EXPECT_EQ(LobbyController::NowGameType, 0) << c.game;
        EXPECT_NE(MainView(), nullptr) << c.game;
        EXPECT_TRUE(trace_.empty()) << testing::PrintToString(trace_);
    }
    EXPECT_EQ(LobbyController::WhyGameCannotOpen(kSlotGame), std::nullopt);
}

TEST_F(LobbyGameTest, ABingoGameGetsTheWhole64BitCreditAndGoingHomeRecordsItsTakeWinFirst) {
    User().Credit = 5'000'000'000;
    User().SetLevel(4);
    host_.serverUp = false;  // the probe finds no server: the host is rebuilt before the bingo scene loads
    // The analytics record names the title as the bingo layer does.
    const auto kept = BingoTitleNames::Lookup();
    BingoTitleNames::Lookup() = [](int32_t id) -> std::optional<std::string> {
        return id == 5 ? std::optional<std::string>("Quenmoor") : std::nullopt;
    };
    Open(5);
    EXPECT_EQ(LobbyController::LobbyGameType, LobbyGameType::BingoGame);
    EXPECT_EQ(host_.game.type, 5);
    EXPECT_EQ(host_.game.level, 4);
    EXPECT_EQ(host_.game.credit, 5'000'000'000);
    EXPECT_EQ(host_.trace, (std::vector<std::string>{"SetGame", "probe failed", "ResrartServer"}));
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "analytics event Quenmoor OpenGame 1"), 1)
        << ::testing::PrintToString(trace_);
    BingoTitleNames::Lookup() = kept;

    // The stage drains the host's queues each frame while the game is open; relays reach the player.
    const int drains = host_.drains;
    engine::Engine::RunFrames(3);
    EXPECT_EQ(host_.drains, drains + 3);
    host_.updateMoney(1234);
    EXPECT_EQ(User().Credit, 1234);
    User().Credit = 2'500'000'000;
    Raise(LobbyUpdate::UpdateMoneyToGame, {});
    EXPECT_EQ(host_.trace.back(), "SetMoney 2500000000");

    host_.win = 700;
    host_.trace.clear();
    trace_.clear();
    GoHome();
    EXPECT_EQ(BingoGameTempManager::Instance()->BingoGameTakeWinTemp(), 700);
    EXPECT_EQ(trace_.front(), "bet upload, win 700");  // uploaded before the host's counters clear
    EXPECT_EQ(host_.trace, std::vector<std::string>{"ClearGameWinMoney"});
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
    const int after = host_.drains;
    engine::Engine::RunFrames(3);
    EXPECT_EQ(host_.drains, after);
    host_.trace.clear();
    Raise(LobbyUpdate::UpdateMoneyToGame, {});  // in the lobby nothing goes to the host
    EXPECT_TRUE(host_.trace.empty());
}

TEST_F(LobbyGameTest, ALostBingoConnectionShowsItsMessageAndRunsNoCallback) {
    // Message 1208 comes from the string book, not from the games' text sheet.
    TableManager::AddTable(
        lobbytest::ReadFile(engine::Settings::ContentDir() / "bundles" / "table_string" / "string.json"), true);
    LanguageManager::SetLanguageForTests(LanguageType::POR);
    Open(5);
    lobby_->GameDisconnect();
    ASSERT_TRUE(RunUntil([] { return LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY; }));
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "O jogo foi interrompido. Voltando ao lobby.");
    EXPECT_EQ(host_.trace.back(), "DisConnect");
    engine::Engine::RunFrames(150);
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "callback"), 0);

    // The next opening finds no server and builds one.
    host_.trace.clear();
    Open(5);
    EXPECT_EQ(host_.trace, (std::vector<std::string>{"SetGame", "probe failed", "ResrartServer"}));
}

// A bingo title whose game server cannot be built (its math refuses the return setting it was
// given) is not left for: the player is told, the lobby stays with its view and credit, and
// nothing of the game is loaded; a title that builds opens after it.
TEST_F(LobbyGameTest, ABingoTitleWhoseServerCannotBeBuiltKeepsThePlayerInTheLobbyAndSaysSo) {
    TableManager::AddTable(
        lobbytest::ReadFile(engine::Settings::ContentDir() / "bundles" / "table_string" / "string.json"), true);
    LanguageManager::SetLanguageForTests(LanguageType::ENG);
    User().Credit = 1'000'000;
    host_.buildsGame = false;
    Raise(LobbyUpdate::OpenGame, {engine::Any(kBingoGame)});
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "This game cannot open at its current setting.");
    engine::Engine::RunFrames(30);
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
    EXPECT_NE(MainView(), nullptr);
    EXPECT_FALSE(GameSceneIn());
    EXPECT_EQ(User().Credit, 1'000'000);
    EXPECT_EQ(host_.trace, std::vector<std::string>{"SetGame refused"}) << "no probe, no loop-back restart";
    EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "bars in game"), 0) << ::testing::PrintToString(trace_);

    host_.buildsGame = true;
    host_.trace.clear();
    Open(kBingoGame);
    EXPECT_EQ(LobbyController::LobbyGameType, LobbyGameType::BingoGame);
    EXPECT_EQ(LobbyController::NowGameType, kBingoGame);

    // The refusal has a text of its own in every language the string book speaks.
    for (LanguageType language :
         {LanguageType::ENG, LanguageType::SPA, LanguageType::POR, LanguageType::PLI, LanguageType::TCH}) {
        LanguageManager::SetLanguageForTests(language);
        EXPECT_FALSE(LobbyViewSupport::Msg(LobbyViewSupport::kCannotOpenAtSettingRow).empty())
            << LanguageTypeName(language);
        EXPECT_NE(LobbyViewSupport::Msg(LobbyViewSupport::kCannotOpenAtSettingRow), LobbyViewSupport::Msg(402))
            << LanguageTypeName(language);
    }
    LanguageManager::SetLanguageForTests(LanguageType::ENG);  // the other tests read English
}

// An opening over a game goes home first and opens the title from there, each game's scene loaded
// once; the game on screen, asked for again, stays as it is.
TEST_F(LobbyGameTest, AnOpeningOverAGameGoesHomeFirstAndTheGameOnScreenIsNotOpenedAgain) {
    User().SetLevel(4);
    Open(kSlotGame);
    const struct {
        int32_t game;
        const char* scene;
        bool leavesHome;
    } steps[] = {
        {kSlotGame, "SlotScene", false},
        {kBingoGame, "BingoBase", true},
        {kBingoGame, "BingoBase", false},
        {kSlotGame, "SlotScene", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.game) + (step.leavesHome ? " from another game" : " again"));
        trace_.clear();
        host_.trace.clear();
        Raise(LobbyUpdate::OpenGame, {engine::Any(step.game)});
        if (step.leavesHome)
            ASSERT_TRUE(RunUntil([&] {
                return std::count(trace_.begin(), trace_.end(), "bars in game") == 1 &&
                       GameScenes() == std::vector<std::string>{step.scene};
            }));
        else
            engine::Engine::RunFrames(120);
        EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::GAME);
        EXPECT_EQ(LobbyController::NowGameType, step.game);
        EXPECT_EQ(GameScenes(), std::vector<std::string>{step.scene});
        if (step.leavesHome) {
            const auto home = std::find(trace_.begin(), trace_.end(), "bars home");
            EXPECT_LT(home - trace_.begin(), std::find(trace_.begin(), trace_.end(), "bars in game") - trace_.begin())
                << "home before the next game: " << testing::PrintToString(trace_);
        } else {
            EXPECT_TRUE(trace_.empty()) << testing::PrintToString(trace_);
            EXPECT_TRUE(host_.trace.empty()) << testing::PrintToString(host_.trace);
        }
    }
}

// Two opens close together: whatever the first has got to when the second is asked, the game on
// screen at the end is the one asked for last, its scene alone, and it stays.
TEST_F(LobbyGameTest, OfTwoOpensCloseTogetherTheLastAskedForIsTheGameOnScreen) {
    User().SetLevel(4);
    using Mode = LobbyController::LobbyType;
    const auto* lobby = engine::Object::FindObjectOfType<LobbyController>();
    ASSERT_TRUE(lobby);
    const struct {
        const char* phase;  // of the first open (Quenmoor over the slot game) when the second comes
        std::function<bool()> reached;
    } rows[] = {
        {"at once, the way home begun", [] { return true; }},
        {"the lobby back, the first not yet opened",
         [lobby] { return LobbyController::LobbyMode == Mode::LOBBY && lobby->OpenAfterHome().has_value(); }},
        {"the first game loading",
         [] { return LobbyController::LobbyMode == Mode::GAME && LobbyController::NowGameType == kBingoGame; }},
        {"the first game shown",
         [&] {
             return LobbyController::NowGameType == kBingoGame && GameScenes() == std::vector<std::string>{"BingoBase"};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.phase);
        Open(kSlotGame);
        ASSERT_TRUE(RunUntil([&] { return GameScenes() == std::vector<std::string>{"SlotScene"}; }));
        Raise(LobbyUpdate::OpenGame, {engine::Any(kBingoGame)});
        ASSERT_TRUE(RunUntil(row.reached));
        Raise(LobbyUpdate::OpenGame, {engine::Any(kSlotGame)});
        engine::Engine::RunFrames(30);
        ASSERT_TRUE(RunUntil([&] {
            return !lobby->GoingHome() && LobbyController::NowGameType == kSlotGame &&
                   GameScenes() == std::vector<std::string>{"SlotScene"};
        }));
        engine::Engine::RunFrames(400);
        EXPECT_EQ(LobbyController::LobbyMode, Mode::GAME);
        EXPECT_EQ(LobbyController::NowGameType, kSlotGame);
        EXPECT_EQ(GameScenes(), std::vector<std::string>{"SlotScene"});
        EXPECT_FALSE(lobby->OpenAfterHome().has_value());
        GoHome();
    }
}

// The start-up series never offers a game over a game, wherever the series has got to when the
// game's opening comes: not yet at the offer (starting as the game opens, its advert before the
// offer loading or shown), the offer's dialog waiting its turn, or shown. Nothing of the offer
// covers the game or holds it; home, the series goes on from where it was and offers the game, to
// download or to play.
TEST_F(LobbyGameTest, TheStartUpSeriesNeverOffersAGameOverAGameAndOffersItAtHome) {
    enum class When { SeriesStartsAsTheGameOpens, AdvertLoading, AdvertShown, OfferWaitingItsTurn, OfferShown };
    const struct {
        When when;
        const char* what;
    } moments[] = {
        {When::SeriesStartsAsTheGameOpens, "the series starts as the game opens"},
        {When::AdvertLoading, "the advert before the offer loading"},
        {When::AdvertShown, "the advert before the offer shown"},
        {When::OfferWaitingItsTurn, "the offer's dialog waiting behind a notice"},
        {When::OfferShown, "the offer's dialog shown"},
    };
    const struct {
        bool cached;
        int32_t row;  // what the offer asks
    } offers[] = {{false, 1202}, {true, 401}};
    // The keys held on the game, as the suspend relay holds them (releasing a key not held is
    // harmless, and the play offer's No does so).
    std::set<std::string> held;
    PanelManager::Hooks().onLobbySuspend = [&held](const std::string& key) { held.insert(key); };
    PanelManager::Hooks().onLobbyUnSuspend = [&held](const std::string& key) { held.erase(key); };
    const auto holds = [&held] { return held.count(PanelManager::OpenGameSuspendKey) == 1; };
    PanelManager::Hooks().stringMsg = [](int32_t row) { return "row " + std::to_string(row); };
    PanelManager::Hooks().checkGameOpen = [](int32_t) { return true; };
    PanelManager::Hooks().checkUnLockLevel = [](int32_t) { return true; };
    constexpr int32_t kAdvert = 899, kOffer = 900;
    PanelManager::Hooks().advSystemRow = [](int32_t id) -> std::optional<AdvSystemRow> {
        if (id == kAdvert) return AdvSystemRow{SystemType::AdvPanel, 1};
        if (id == kOffer) return AdvSystemRow{SystemType::Game, kBingoGame};
        return std::nullopt;
    };
    // The advert's bundle loads while `holdAdvert` is set.
    bool holdAdvert = false;
    PanelManager::Hooks().loadAssetBundle = [&holdAdvert](PanelBundleRequest& request) -> engine::Coroutine {
        while (holdAdvert) co_yield nullptr;
        engine::GameObject* shape = engine::GameObject::CreateTemplate("AdvPanel");
        shape->AddComponent<engine::RectTransform>();
        shape->AddComponent<SeriesAdvertPanel>();
        engine::Ref<engine::GameObject> ref(shape);
        request.loadedTemplate = std::shared_ptr<engine::GameObject>(shape, [ref](engine::GameObject*) {
            if (engine::GameObject* live = ref.Get()) engine::Object::DestroyImmediate(live);
        });
    };
    const auto advert = [] {
        const SinglePanel* entry = PanelManager::Instance().Entry(PanelType::AdvPanel);
        return entry && entry->Panel ? entry->Panel.Get() : nullptr;
    };
    // The lobby's background, which no server here serves, brings a notice of its own now and
    // then (system string 34); it is answered wherever it comes, being no part of the series.
    const auto answerNotices = [] {
        while (Shown() && Shown()->Content->text() == "S34") {
            Shown()->EnterBtn->onClick().Invoke();
            engine::Engine::RunFrames(2);
        }
    };
    const auto offered = [&answerNotices](const std::string& asked) {
        answerNotices();
        return Shown() && Shown()->Content->text() == asked;
    };
    const auto startSeries = [] {
        CoroutineV2::StartCoroutine(PopFlowManager::Instance()->InitPopPanel(
            {{AdvType::System, kAdvert}, {AdvType::System, kOffer}}, PopType::Init));
    };
    for (const auto& offer : offers) {
        PanelManager::Hooks().checkIsCache = [&offer](int32_t) { return offer.cached; };
        const std::string asked = "row " + std::to_string(offer.row);
        for (const auto& moment : moments) {
            SCOPED_TRACE(asked + ", " + moment.what);
            holdAdvert = moment.when == When::AdvertLoading;
            switch (moment.when) {
                case When::SeriesStartsAsTheGameOpens:
                    Raise(LobbyUpdate::OpenGame, {engine::Any(kSlotGame)});
                    startSeries();
                    break;
                case When::AdvertLoading:
                    startSeries();
                    engine::Engine::RunFrames(3);
                    ASSERT_EQ(advert(), nullptr);
                    ASSERT_TRUE(PanelManager::Instance().Entry(PanelType::AdvPanel)->IsActive);
                    break;
                case When::AdvertShown:
                    startSeries();
                    ASSERT_TRUE(RunUntil([&] { return advert() != nullptr; }));
                    break;
                case When::OfferWaitingItsTurn:
                case When::OfferShown:
                    if (moment.when == When::OfferWaitingItsTurn)
                        MessageManager::AddMessage(MessageNormalData::CreateYes("notice", {}));
                    startSeries();
                    ASSERT_TRUE(RunUntil([&] { return advert() != nullptr; }));
                    advert()->OnClose();
                    if (moment.when == When::OfferWaitingItsTurn) {
                        ASSERT_TRUE(RunUntil([&] { return MessageManager::QueuedCount() == 1; }));
                        EXPECT_EQ(Shown()->Content->text(), "notice");
                    } else {
                        ASSERT_TRUE(RunUntil([&] { return offered(asked); }));
                    }
                    break;
            }
            if (moment.when != When::SeriesStartsAsTheGameOpens) Raise(LobbyUpdate::OpenGame, {engine::Any(kSlotGame)});
            holdAdvert = false;
            ASSERT_TRUE(RunUntil([] { return GameSceneIn(); }));
            // The notice that was on screen before is the player's to answer; nothing follows it.
            if (moment.when == When::OfferWaitingItsTurn) {
                ASSERT_NE(Shown(), nullptr);
                EXPECT_EQ(Shown()->Content->text(), "notice");
                Shown()->EnterBtn->onClick().Invoke();
            }
            for (int32_t frame = 0; frame < 120; ++frame) {
                engine::Engine::Tick();
                answerNotices();
                ASSERT_EQ(Shown(), nullptr) << "a dialog over the game: " << Shown()->Content->text();
                ASSERT_EQ(MessageManager::QueuedCount(), 0u);
            }
            EXPECT_EQ(advert(), nullptr) << "the advert over the game";
            EXPECT_FALSE(holds()) << "the offer's hold on the game";
            EXPECT_EQ(LobbyController::NowGameType, kSlotGame);
            EXPECT_FALSE(PopFlowManager::Instance()->IsProcess());

            GoHome();
            // Home, the series goes on from where it was: the advert first when it had not passed it.
            if (moment.when == When::SeriesStartsAsTheGameOpens || moment.when == When::AdvertLoading ||
                moment.when == When::AdvertShown) {
                ASSERT_TRUE(RunUntil([&] { return advert() != nullptr; })) << "the advert at home";
                EXPECT_EQ(MessageManager::QueuedCount(), 0u);
                advert()->OnClose();
            }
            ASSERT_TRUE(RunUntil([&] { return offered(asked); })) << "offered at home";
            EXPECT_EQ(holds(), !offer.cached);
            // Declined, the series ends.
            Shown()->CancalBtn->onClick().Invoke();
            ASSERT_TRUE(RunUntil([] { return !PopFlowManager::Instance()->IsProcess(); }));
            EXPECT_FALSE(holds());
            EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
            engine::Engine::RunFrames(3);
        }
    }
}

// A game asked for while the stage still puts the lobby up opens once it is up: the lobby's view
// and bars are not put back over the game. The start-up series the wake then starts waits for the
// lobby's return and runs from its first entry there.
TEST_F(LobbyGameTest, AGameAskedForAsTheLobbyWakesOpensOnceItIsUpAndTheSeriesWaitsForHome) {
    int barInits = 0;
    LobbyStageHooks::Instance().barsInit = [&barInits]() -> engine::Coroutine {
        ++barInits;
        co_return;
    };
    trace_.clear();
    pops_.clear();
    CoroutineV2::StartCoroutine(lobby_->AwakeStage({}));
    ASSERT_TRUE(lobby_->Waking());
    Raise(LobbyUpdate::OpenGame, {engine::Any(kSlotGame)});
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY) << "opened before the lobby is up";
    ASSERT_TRUE(RunUntil([] { return GameSceneIn(); }));
    EXPECT_FALSE(lobby_->Waking());
    EXPECT_EQ(barInits, 1);
    EXPECT_EQ(trace_, (std::vector<std::string>{"provider load", "bars in game"})) << "the bars left in game";
    engine::Engine::RunFrames(120);
    EXPECT_EQ(MainView(), nullptr) << "the lobby's view over the game";
    EXPECT_TRUE(pops_.empty()) << testing::PrintToString(pops_);
    EXPECT_FALSE(PopFlowManager::Instance()->IsProcess());

    GoHome();
    ASSERT_TRUE(RunUntil([this] { return !pops_.empty() && pops_.back() == "system 117"; }));
    EXPECT_EQ(pops_.front(), "system 117");
    EXPECT_NE(MainView(), nullptr);
}

TEST_F(LobbyGameTest, AFailedLoadBringsTheLobbyBackAndUndoesTheOpeningOnce) {
    // As the app wires them: the failing loader's undo runs the lobby's bar and analytics hooks.
    GameLoadFailure::Hooks().barsBackToLobby = [] { LobbyStageHooks::Instance().barsOnBackToLobby(); };
    GameLoadFailure::Hooks().closeGameAnalytics = [] { LobbyStageHooks::Instance().analyticsOnBackToLobby(); };
    engine::GameObject* page = engine::GameObject::Create("FullLoadingMask");
    root_->FullLoadingMask = page->AddComponent<LoadingPage>();
    for (int32_t game : {kSlotGame, kBingoGame}) {
        SCOPED_TRACE(game);
        slotMissing_ = game == kSlotGame;
        bingoMissing_ = game == kBingoGame;
        trace_.clear();
        Raise(LobbyUpdate::OpenGame, {engine::Any(game)});
        ASSERT_TRUE(
            RunUntil([this] { return LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY && MainView(); }));
        engine::Engine::RunFrames(5);
        EXPECT_EQ(LobbyController::LobbyGameType, LobbyGameType::None);
        EXPECT_FALSE(page->activeSelf());
        EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "bars home"), 1) << testing::PrintToString(trace_);
        EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "analytics closed"), 1) << testing::PrintToString(trace_);
        EXPECT_EQ(GameBridge::Instance()->LobbyCredit()(), 0);
        EXPECT_FALSE(bool(LobbyGameUpdate::GameToLobbyEvent()));
    }
}

TEST_F(LobbyGameTest, TheMirazelPreloadCachesTheManifestsVersionOfTheBundle) {
    const std::string url = PathSetting::GameStreaming() + "mirazel";
    auto preload = [this] {
        engine::CoroutineHandle running = CoroutineV2::StartCoroutine(LobbyController::PreLoadMirazel());
        return RunUntil([&] { return !running.IsRunning(); });
    };
    // No manifest entry, then no file: nothing enters the cache.
    ASSERT_TRUE(preload());
    gamebundles::AddManifestEntry("mirazel");
    ASSERT_TRUE(preload());
    EXPECT_TRUE(engine::BundleCache::GetCachedVersions(url).empty());

    const auto file = folder_ / "bingogames" / "Android" / "mirazel";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bingoBundle_.data(), static_cast<std::streamsize>(bingoBundle_.size()));
    const size_t open = engine::AssetBundle::GetAllLoadedAssetBundles().size();
    ASSERT_TRUE(preload());
    const std::vector<engine::Hash128> cached = engine::BundleCache::GetCachedVersions(url);
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_TRUE(cached[0] == LobbyAssetBundleManager::Instance()->AssetBundleDatas.at("mirazel").Hash);
    // The preload keeps no bundle open, so the game can load its own.
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), open);
}

TEST_F(LobbyGameTest, SlotReportsReachThePlayerData) {
    Open(200001);
    // Nothing is pushed to the bingo host while a slot game is open; a resume restarts its records.
    host_.trace.clear();
    Raise(LobbyUpdate::UpdateMoneyToGame, {});
    EXPECT_TRUE(host_.trace.empty());
    trace_.clear();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(trace_, (std::vector<std::string>{"analytics closed", "analytics 200001"}));
    Raise(SlotGameToLobbyUpdate::ON_CREDIT_CHANGE, {engine::Any(int64_t{2'147'483'648})});
    EXPECT_EQ(User().Credit, 2'147'483'648);
    const int64_t exp = User().Exp;
    const int32_t rewards = User().GameRewardsValue();
    Common::Data::CSGameConfig::TotalBetMax = 1'000'000;
    Common::Data::CSGameConfig::LimitMaxLevel = 100;
    Raise(SlotGameToLobbyUpdate::ON_SPIN_DOWN, {engine::Any(int32_t{500})});
    EXPECT_EQ(User().Exp, exp + 500);
    EXPECT_EQ(User().GameRewardsValue(), rewards + 500);

    // A status in 1700 to 1710 ends in the forced logout; any other in an OK that goes home.
    Raise(SlotGameToLobbyUpdate::ON_ERROR_RESPONSE, {engine::Any(int32_t{1711})});
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "\n(1711)");
    EXPECT_FALSE(root_->IsDoForceLogout);
    Shown()->EnterBtn->onClick().Invoke();
    ASSERT_TRUE(RunUntil([] { return LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY; }));
    Open(200001);
    Raise(SlotGameToLobbyUpdate::ON_ERROR_RESPONSE, {engine::Any(int32_t{1703})});
    EXPECT_TRUE(root_->IsDoForceLogout);
}

// While today's bonus waits, its panel offers itself at each idle a game reports (a slot in its
// base game, a bingo game) and at each resume, over the game as in the lobby; nothing else of a
// game brings it, nor the way home; in the lobby it waits for a start-up series to end.
TEST_F(LobbyGameTest, TheDailyBonusOffersItselfAtEachGameIdleAndResumeWhileItWaits) {
    int32_t opened = 0;
    PanelManager::Hooks().loadAssetBundle = [&opened](PanelBundleRequest& request) -> engine::Coroutine {
        if (request.assetName == "DailyBonusPanel") ++opened;
        co_return;
    };
    // Each opening is counted, then the player closes the panel.
    auto offered = [&opened] {
        engine::Engine::RunFrames(2);
        const bool was = opened > 0;
        opened = 0;
        PanelManager::Instance().RemovePanel(PanelType::DailyBounsPanel);
        return was;
    };
    auto slot = [](int32_t state, int32_t scene) {
        Raise(SlotGameToLobbyUpdate::ON_GAME_STATE_CHANGE, {engine::Any(state), engine::Any(scene)});
    };
    auto resume = [] {
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
    };
    constexpr int32_t kIdle = 2, kSpin = 4, kBase = 2, kFree = 3;
    Common::Data::CSGameConfig::SetDailyBounsPopFlag(true);
    Open(kSlotGame);
    struct Step {
        const char* what;
        std::function<void()> run;
        bool opens;
    };
    const Step overSlot[] = {
        {"a spin under way", [&] { slot(kSpin, kBase); }, false},
        {"an idle of the free game", [&] { slot(kIdle, kFree); }, false},
        {"an idle of the base game", [&] { slot(kIdle, kBase); }, true},
        {"the next idle, the panel closed since", [&] { slot(kIdle, kBase); }, true},
        {"a resume", resume, true},
    };
    for (const Step& step : overSlot) {
        step.run();
        EXPECT_EQ(offered(), step.opens) << step.what;
    }
    slot(kIdle, kBase);
    engine::Engine::RunFrames(2);
    slot(kIdle, kBase);
    EXPECT_EQ(opened, 1) << "an idle while the panel is open opens no second one";
    EXPECT_TRUE(offered());
    Raise(LobbyUpdate::Home, {});
    resume();
    EXPECT_TRUE(offered()) << "a resume on the way home";
    ASSERT_TRUE(RunUntil([] { return LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY; }));
    engine::Engine::RunFrames(150);
    EXPECT_FALSE(offered()) << "home from the slot game";
    resume();
    EXPECT_TRUE(offered()) << "a resume in the lobby";

    Open(kBingoGame);
    LobbyGameUpdate::GameIdleUpdate().Invoke({});
    EXPECT_TRUE(offered()) << "a bingo idle";
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::DealingBall);
    EXPECT_FALSE(offered()) << "the balls dealt";
    resume();
    EXPECT_TRUE(offered()) << "a resume over the bingo game";
    GoHome();
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(offered()) << "home from the bingo game";

    // In the lobby a resume during a start-up series waits for it; a series a game stopped goes
    // on at home.
    std::vector<int32_t> adverts;
    PanelManager::Hooks().hasAdvRow = [](int32_t id) { return id == 101; };
    PanelManager::Hooks().loadAssetBundle = [&](PanelBundleRequest& request) -> engine::Coroutine {
        if (request.assetName == "DailyBonusPanel") ++opened;
        if (request.assetName == "AdvPanel") adverts.push_back(101);
        co_return;
    };
    CoroutineV2::StartCoroutine(PopFlowManager::Instance()->InitPopPanel({{AdvType::Panel, 101}}, PopType::Init));
    engine::Engine::RunFrames(2);
    ASSERT_EQ(adverts, std::vector<int32_t>{101});
    resume();
    EXPECT_FALSE(offered()) << "a resume during the series";
    Open(kSlotGame);
    EXPECT_FALSE(PopFlowManager::Instance()->IsProcess());
    slot(kIdle, kBase);
    EXPECT_TRUE(offered()) << "an idle of the game that stopped the series";
    GoHome();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(adverts, (std::vector<int32_t>{101, 101})) << "the advert the game closed shows again";
    PopFlowManager::Instance()->CloseAllPanel();  // the series ran out

    // Collected: nothing offers it.
    Common::Data::CSGameConfig::SetDailyBounsPopFlag(false);
    resume();
    EXPECT_FALSE(offered()) << "collected, a resume";
    Open(kSlotGame);
    slot(kIdle, kBase);
    EXPECT_FALSE(offered()) << "collected, an idle";
}

TEST_F(LobbyGameTest, ALevelWithoutASlotBetStillOffersTheLowestBet) {
    CSSettingsV3::Reset();
    TableManager::AddTable(R"({"ClassName": "#level", "Rows": [{"Id": 7, "Exp": 0, "MaxBetId": 0, "SlotMaxBetId": 0},
                                                              {"Id": 8, "Exp": 0, "MaxBetId": 3, "SlotMaxBetId": 3}]})",
                           true);
    for (auto [level, maxBetId] : {std::pair{7, 1}, {8, 3}, {999, 1}}) {  // 999 has no row
        User().SetLevel(level);
        EXPECT_EQ(LobbyController::GetMaxBetID(), maxBetId) << level;
    }
}

TEST_F(LobbyGameTest, EveryNewRoundDealtGetsAFreshSerialWithTheServerTimesLastSixDigits) {
    Common::Data::CSGameConfig::SetSSID(123);
    TimerEx::SetServerTime(1'700'000'123.75);
    std::vector<std::string> shown;
    LobbyStageHooks::Instance().barsSetBingoSN = [&shown](const std::string& serial) { shown.push_back(serial); };
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::Idle);
    EXPECT_TRUE(shown.empty());
    for (int i = 0; i < 3; ++i) {
        host_.roundSerial.clear();  // each a new round, which the host has not named
        LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::DealingBall);
        EXPECT_EQ(host_.roundSerial, shown.back()) << "the host keeps the round's serial";
    }
    ASSERT_EQ(shown.size(), 3u);
    const std::string head = "SN:123-000123-";
    for (const std::string& serial : shown) {
        ASSERT_EQ(serial.size(), head.size() + 4) << serial;
        ASSERT_EQ(serial.substr(0, head.size()), head);
        const std::string digits = serial.substr(head.size());
        ASSERT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) << serial;
        EXPECT_GE(std::stoi(digits), 1000);
        EXPECT_LE(std::stoi(digits), 9998);
    }
    EXPECT_EQ(BingoGameTempManager::Instance()->BingoGameSNTemp(), shown.back());

    // A round resumed in its deal keeps the serial it was dealt with.
    host_.roundSerial = "SN:123-000100-4321";
    host_.trace.clear();
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::DealingBall);
    EXPECT_EQ(shown.back(), "SN:123-000100-4321");
    EXPECT_EQ(BingoGameTempManager::Instance()->BingoGameSNTemp(), "SN:123-000100-4321");
    EXPECT_TRUE(host_.trace.empty()) << testing::PrintToString(host_.trace);
}

TEST_F(LobbyGameTest, WakingAgainRegistersEachHandlerOnce) {
    ASSERT_NE(Wake(), nullptr);
    Open(5);
    host_.trace.clear();
    Raise(LobbyUpdate::UpdateAbsoluteMoneyToGame, {});
    Raise(Common::Event::EventTable::LobbyUpdate::OnCouponDone, {});
    EXPECT_EQ(host_.trace,
              (std::vector<std::string>{"SetMoneyAbsolute " + std::to_string(User().Credit), "ResetTaskValue"}));
}

// An engine reset destroys the stage without its hooks: what it and a language controller left on
// the game's hooks goes with them, and the channels start empty, so nothing calls a released object.
TEST_F(LobbyGameTest, AnEngineResetLeavesNoListenerOfTheReleasedStage) {
    ASSERT_NE(Wake(), nullptr);
    engine::GameObject::Create("Languages")->AddComponent<LanguageController>();
    ASSERT_FALSE(LobbyGameUpdate::GameStateChangeUpdate().Empty());
    ASSERT_FALSE(LanguageController::OnLanguageChange().Empty());
    ASSERT_GT(Common::Event::EventManager::LobbyEvent()->Count(), 0);
    lobby_ = nullptr;  // released by the reset
    engine::Engine::Reset();
    EXPECT_TRUE(LobbyGameUpdate::GameStateChangeUpdate().Empty());
    EXPECT_TRUE(LobbyGameUpdate::GameIdleUpdate().Empty());
    EXPECT_TRUE(LanguageController::OnLanguageChange().Empty());
    ASSERT_NE(Common::Event::EventManager::LobbyEvent(), nullptr);
    EXPECT_EQ(Common::Event::EventManager::LobbyEvent()->Count(), 0);
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::DealingBall);
    Raise(LobbyUpdate::UpdateAbsoluteMoneyToGame, {});
}

}  // namespace

namespace {

using lobbytest::LobbyFixture;

class PopFlowTest : public LobbyFixture {
protected:
    Common::Data::AdvData& Adverts() { return GameDatasManager::Get<Common::Data::AdvData>(); }
    static std::string Stored() { return engine::PlayerPrefs::GetString(PopFlowManager::PopPanelHideKey); }
    static PopFlowManager* Flow() { return PopFlowManager::Instance(); }
    void Run(std::vector<SinglePopData> list, PopType type) {
        CoroutineV2::StartCoroutine(Flow()->InitPopPanel(std::move(list), type));
    }
};

TEST_F(PopFlowTest, TheStartUpSeriesOpensDeepLinkLayoutAdvertsAndShopOffersThenTheDeepLinkAgain) {
    PopFlowManager::today() = [] { return 14; };
    Adverts().AdvPanelList = {101, 102};
    Adverts().ShopPopPackageList = {201};
    ASSERT_NE(Wake(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return pops_.size() >= 8; }));
    // The layout's first entry offers a level-up reward left waiting, then the game offer.
    EXPECT_EQ(pops_, (std::vector<std::string>{"system 117", "system 5", "system 1", "system 2", "panel 101",
                                               "panel 102", "panel 201", "system 117"}));
    EXPECT_FALSE(Flow()->IsProcess());  // no row answered, so the series ran out
    // Every entry shown is recorded under its id, the day it was started with.
    EXPECT_EQ(Stored(),
              R"({"PopHideList":{"117":false,"5":false,"1":false,"2":false,"101":false,"102":false,"201":false},)"
              R"("DateFlag":14})");
}

TEST_F(PopFlowTest, AnAdvertHiddenTodayIsSkippedInTheStartUpSeriesButNotInADeal) {
    PopFlowManager::today() = [] { return 14; };
    engine::PlayerPrefs::SetString(PopFlowManager::PopPanelHideKey,
                                   R"({"PopHideList":{"101":true,"201":true},"DateFlag":14})");
    Run({{AdvType::Panel, 101}, {AdvType::Panel, 102}}, PopType::Init);
    EXPECT_EQ(pops_, std::vector<std::string>{"panel 102"});
    EXPECT_EQ(Stored(), R"({"PopHideList":{"101":true,"201":true,"102":false},"DateFlag":14})");

    pops_.clear();
    Run({{AdvType::Panel, 201}, {AdvType::System, 111}}, PopType::Deal);
    EXPECT_EQ(pops_, (std::vector<std::string>{"panel 201", "system 111"}));
    EXPECT_FALSE(Flow()->IsProcess());
}

TEST_F(PopFlowTest, TheRecordStartsAgainOnAnotherDayOfTheMonthAndSurvivesADamagedValue) {
    struct Case {
        const char* stored;
        int32_t today;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {R"({"PopHideList":{"101":true},"DateFlag":14})", 14, {}},             // the same day, even a month later
        {R"({"PopHideList":{"101":true},"DateFlag":14})", 15, {"panel 101"}},  // another day clears it
        {"{not json", 14, {"panel 101"}},                                      // damaged: an empty record
        {"", 3, {"panel 101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetString(PopFlowManager::PopPanelHideKey, c.stored);
        engine::Object::DestroyImmediate(Flow()->gameObject());  // reads the record afresh
        const int32_t today = c.today;
        PopFlowManager::today() = [today] { return today; };
        pops_.clear();
        Run({{AdvType::Panel, 101}}, PopType::Init);
        EXPECT_EQ(pops_, c.shown);
        EXPECT_NE(Stored().find("\"DateFlag\":" + std::to_string(today)), std::string::npos) << Stored();
    }
}

TEST_F(PopFlowTest, AnEmptySeriesClosesAtOnceAndADeepLinkIsDroppedOnlyWhileASeriesRuns) {
    int deepLinks = 0;
    LobbyStageHooks::Instance().deepLinkTrigger = [&deepLinks] { ++deepLinks; };
    ASSERT_NE(Wake(), nullptr);
    // The lobby up and its own series run out: a game asked for sooner would wait for it.
    ASSERT_TRUE(RunUntil([this] { return !lobby_->Waking() && !Flow()->IsProcess(); }));
    Run({}, PopType::Init);
    EXPECT_FALSE(Flow()->IsProcess());
    auto* channel = Common::Event::EventManager::DeepLinkEvent();
    channel->DispatchCallback(Common::Event::EventTable::DeepLinkUpdate::OnDeepLinkTrigger, engine::ObjectArray{});
    EXPECT_EQ(deepLinks, 1);
    // A row that exists opens its panel, which holds the series until it closes.
    PanelManager::Hooks().hasAdvRow = [](int32_t) { return true; };
    Run({{AdvType::Panel, 1}, {AdvType::Panel, 2}}, PopType::Init);
    EXPECT_TRUE(Flow()->IsProcess());
    channel->DispatchCallback(Common::Event::EventTable::DeepLinkUpdate::OnDeepLinkTrigger, engine::ObjectArray{});
    EXPECT_EQ(deepLinks, 1);
    // Opening a game ends the series (a game with a bundle to load: one without is not opened).
    engine::SceneManager::RegisterBuilder("BingoBase", [](engine::Scene&) {});
    ASSERT_TRUE(loaders_.count(5));
    loaders_[5]->BundlePath = "bingo/Android/quenmoor";
    Raise(LobbyUpdate::OpenGame, {engine::Any(int32_t{5})});
    EXPECT_FALSE(Flow()->IsProcess());
    engine::SceneManager::UnregisterBuilder("BingoBase");
}

TEST_F(PopFlowTest, ACreditShortageQueuesEveryShopPackageThenEntry111AndReportsTheShortage) {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::atomic<int> status{1000};
    server.Post("/LoginService/CreditNotEnough", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
        }
        res.set_content(R"({"retstatus":{"statuscode":)" + std::to_string(status.load()) + R"(,"statusMsg":""}})",
                        "application/json");
    });
    const int port = testsupport::StartServer(server, thread);
    ServiceSetting setting;
    setting.serverpath.pro = testsupport::LoopbackUrl(port);
    Config::LobbyInitSetting = setting;
    ASSERT_NE(Wake(), nullptr);
    Adverts().ShopAllPackageList = {3, 4};
    User().Credit = 5'000'000'000;
    User().SetLevel(12);
    pops_.clear();

    Common::Event::EventManager::SlotGameToLobbyEvent()->DispatchCallback(SlotGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH,
                                                                          engine::ObjectArray{});
    EXPECT_EQ(pops_, (std::vector<std::string>{"panel 3", "panel 4", "system 111"}));
    ASSERT_TRUE(RunUntil([&] {
        std::lock_guard lock(mutex);
        return !bodies.empty();
    }));
    engine::Engine::RunFrames(10);
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_NE(bodies[0].find(R"("Level":12)"), std::string::npos) << bodies[0];
        EXPECT_NE(bodies[0].find(R"("Credit":5000000000)"), std::string::npos) << bodies[0];
    }
    EXPECT_FALSE(root_->IsDoForceLogout);

    // Any status but 1000 ends in the forced logout.
    status = 1711;
    Common::Event::EventManager::BingoGameToLobbyEvent()->DispatchCallback(
        Pellarine::BingoGame::BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, engine::ObjectArray{});
    EXPECT_TRUE(RunUntil([this] { return root_->IsDoForceLogout; }));
    testsupport::StopServer(server, thread);
}

}  // namespace
