/*
 * Runs the bingo and slot game loaders against a local HTTP server, from the bundle's address
 * through download, scene and progress to unloading. The fixture builds small bundles, points the
 * static path settings at the server and logs the lobby's download events in order. Foreground
 * loads report through callbacks, and a failed one must undo the opening of the game. Background
 * downloads pass through a gate that opens with the bingo configuration and admits one at a time.
 * Work advances just while the test runs engine frames, so each step starts a coroutine and then
 * runs frames until its result shows.
 */
#include "app/LobbyGameUpdate.h"
#include "app/MainControl.h"
#include "app/PlayerPrefsSetting.h"
#include "app/bridge/BingoGameLoader.h"
#include "app/bridge/BingoHostLink.h"
#include "app/bridge/DummyGameProvider.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameLoadFailure.h"
#include "app/bridge/SlotGameLoader.h"
#include "app/bridge/SlotGameUtility.h"
#include "app/tests/GameBundleSupport.h"
#include "app/tests/HostAccess.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/REDazedurBaseManager.h"
#include "bingo/host/SceneRecorder.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/TableManager.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/models/LobbyData.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/AudioListener.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tests/support/FixtureServer.h"
#include "net/WebService.h"

#include <gtest/gtest.h>

#include <mutex>

#include <atomic>
#include <thread>

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using gamebundles::Bundle;
using Pellarine::Lobby::WebService;

// These ids must match the rows of the game table added in SetUp, and 101 is also the slot
// bundle's name.
constexpr int32_t kQuenmoor = 5;
constexpr int32_t kSlotGame = 101;
// The bingo title's client as far as the host's handshake goes: it answers the login packet and
// keeps every game packet it is sent.
class TitleClient : public REDazedurBaseManager {
public:
    // Manual keep-alive leaves the client without a timer of its own; it advances when the test
    // calls Update.
    explicit TitleClient(uint16_t port) : REDazedurBaseManager(port, KeepAliveTicks::Manual) {}
    std::vector<MessageDictionary> packets;
    void Update() override {
        REDazedurBaseManager::Update();
        ProcessOneGamePacket();
    }
    void ServerPacketIn(const MessageDictionary& packet) override {
        REDazedurBaseManager::ServerPacketIn(packet);
        packets.push_back(packet);
        // The value under key 10 tells the packets apart. On 31 the client answers with its player
        // id, as a title would, and the test then waits for 18.
        if (PacketReader::Int32(packet, 10) == 31) {
            MessageDictionary d;
            d.Set(104, engine::Any(m_iPlayerID));
            d.Set(7, engine::Any(int32_t{0}));
            Send(KorvaneMessage::OpGameRequest, d);
        }
    }
    bool Has(int32_t kind) const {
        for (const auto& p : packets)
            if (PacketReader::Int32(p, 10) == kind) return true;
        return false;
    }
};

class GameLoadingTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        Tormelis::Quenmoor::Quenmoor::Register();
        folder_ = engine::testing::FreshFolder("gameloading");
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        engine::BundleCache::SetRoot(folder_ / "cache");
        // The app root first: it registers the data models the test then fills.
        root_ = engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
        root_->FullLoadingMask = engine::GameObject::Create("LoadingPage")->AddComponent<LoadingPage>();
        // RunUntil counts frames and not time. Without this wait, idle frames could use up the
        // limit before a download arrives over the socket.
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        // Built here, not on the server's thread: libzip reads the time zone, which is not thread-safe.
        bingoBundle_ = Bundle("quenmoor", "BingoBase");
        slotBundle_ = Bundle("101", "SlotScene");
        skinBundle_ = Bundle("uiskin", "Skin");
        server_.Get("/bingo/Android/bingogameconfig.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(gamebundles::BingoGameConfigText("quenmoor"), "text/plain");
        });
        server_.Get("/bingo/Android/quenmoor", [this](const httplib::Request&, httplib::Response& res) {
            ++bundleRequests_;
            // Handlers run on the server's thread, so the bundle is copied under the lock and the
            // copy is served.
            const std::string bundle = BingoBundle();
            if (breakBundle_) {
                // Half the promised bytes, then the connection drops.
                auto body = std::make_shared<std::string>(bundle);
                res.set_content_provider(body->size() * 2, "application/octet-stream",
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset >= body->size()) return false;
                                             sink.write(body->data(), body->size());
                                             return true;
                                         });
                return;
            }
            res.set_content(bundle, "application/octet-stream");
        });
        server_.Get("/storage/slotgames/Android/101", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(slotBundle_, "application/octet-stream");
        });
        server_.Get("/streaming/slotgames/Android/uiskin_slot_normal_optional",
                    [this](const httplib::Request&, httplib::Response& res) {
                        res.set_content(skinBundle_, "application/octet-stream");
                    });
        // The port is known once the server runs, so the addresses that the loaders use are set
        // after this line.
        url_ = testsupport::LoopbackUrl(testsupport::StartServer(server_, thread_));
        gamebundles::ServeGamesFrom(url_);
        PathSetting::streamingAssetsPath = url_ + "streaming";
        // Gives the slot game its hash without the bingo configuration. Game 102 gets no entry,
        // and its status of 3 in the table below marks it as coming soon.
        gamebundles::AddManifestEntry("101");
        TableManager::AddTable(R"({"ClassName": "#game", "Sheets": {
            "g": {"ClassName": "#gameId", "Rows": [{"Id": 5, "Gametype": 1, "Status": 1, "UnlockLevel": 1},
                                                    {"Id": 101, "Gametype": 2, "Status": 1, "UnlockLevel": 1},
                                                    {"Id": 102, "Gametype": 2, "Status": 3, "UnlockLevel": 1}]}}})",
                               false);
        // Must be in place before a test builds the game list, whose entries carry the loaders
        // made by this hook.
        LobbyShellHooks::Instance().makeSingleLoader = GameSingleLoaderBase::MakeSingleLoader;
        lobby_ = std::make_shared<Common::Data::LobbyData>();
        GameDatasManager::Register(lobby_);

        EventManager::ExInitialize();  // after the app root, which makes fresh channels
        // The four events share one log, so a test can check their order across kinds and games.
        for (LobbyUpdate kind : {LobbyUpdate::OnWaiting, LobbyUpdate::OnDownLoading, LobbyUpdate::OnDownLoadProgress,
                                 LobbyUpdate::OnDownLoadComplete})
            EventManager::LobbyEvent()->AddCallback(
                kind, Common::Event::EventCallback([this, kind](const auto& obj) { Record(kind, *obj); }));
    }
    void TearDown() override {
        // The client is connected to the host, so it goes before the host shuts down.
        client_.reset();
        hostaccess::ShutDown();
        UiFixture::TearDown();
        testsupport::StopServer(server_, thread_);
        GameDatasManager::Reset();
        CSSettingsV3::Reset();
        gamebundles::ClearGameBundles();
        LobbyShellHooks::Instance() = {};
        // Hooks set by the tests capture their locals by reference and would dangle if they stayed
        // in these static tables.
        GameLoadFailure::Hooks() = {};
        BingoGameConfig::IsLoaded = BingoGameConfig::SingleLoaderWaitingFlag = false;
        LobbyGameUpdate::OnRelease();
        GameBridge::Instance()->OnRelease();
        GameBridge::SlotProviderFactory() = {};
        PathSetting::streamingAssetsPath.clear();
        engine::PlayerPrefs::Close();
    }

    void Record(LobbyUpdate kind, const engine::ObjectArray& obj) {
        std::string line = kind == LobbyUpdate::OnWaiting            ? "wait "
                           : kind == LobbyUpdate::OnDownLoading      ? "picture "
                           : kind == LobbyUpdate::OnDownLoadComplete ? "done "
                                                                     : "progress ";
        line += std::to_string(obj[0].As<int32_t>());
        if (kind == LobbyUpdate::OnDownLoadProgress) {
            lastPercent_ = obj[1].As<int32_t>();
            // The number of progress events depends on timing, so a run of them leaves one line.
            // Progress 10, 40 and 90 for game 101 gives a single "progress 101". The check looks
            // at the prefix alone and not at the game id.
            if (!events_.empty() && events_.back().rfind("progress", 0) == 0) return;  // one line per run
        }
        events_.push_back(line);
    }
    // Returns false when the limit runs out, so callers assert on the result.
    static bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    void LoadConfig() {
        CoroutineV2::StartCoroutine(BingoGameConfig::LoadSetting([] {}));
        ASSERT_TRUE(RunUntil([] { return BingoGameConfig::IsLoaded; }));
    }
    // The lobby's game list with Quenmoor and one slot game.
    void MakeGameList() {
        // Tests address these by position: 0 is Quenmoor, 1 the slot game, 2 the one still to
        // come. A loader takes its hash when its entry is made, so a list built before LoadConfig
        // has none for Quenmoor and must be built again.
        lobby_->GameList = Common::Data::LobbyData::GameIconList{
            std::make_shared<GameIconSingleData>(kQuenmoor, GameStatus::Hot, LobbyGameType::BingoGame, 0),
            std::make_shared<GameIconSingleData>(kSlotGame, GameStatus::Hot, LobbyGameType::SlotGame, 0),
            std::make_shared<GameIconSingleData>(102, GameStatus::ComingSoon, LobbyGameType::SlotGame, 0)};
    }
    std::shared_ptr<GameSingleLoaderBase> Loader(size_t index) {
        return GameSingleLoaderBase::FromEntry((*lobby_->GameList)[index]->SingleLoader);
    }

    std::filesystem::path folder_;
    httplib::Server server_;
    std::thread thread_;
    std::string url_;
    std::string BingoBundle() {
        const std::lock_guard lock(bundleMutex_);
        return bingoBundle_;
    }

    // Guards bingoBundle_, which one test replaces while the server is running. The slot and skin
    // bundles are set before the server starts and do not change after that.
    std::mutex bundleMutex_;
    std::string bingoBundle_, slotBundle_, skinBundle_;
    std::atomic<int> bundleRequests_{0};
    std::atomic<bool> breakBundle_{false};
    std::shared_ptr<Common::Data::LobbyData> lobby_;
    MainControl* root_ = nullptr;
    std::vector<std::string> events_;
    int32_t lastPercent_ = -1;
    std::unique_ptr<TitleClient> client_;
};

TEST_F(GameLoadingTest, ABingoTitleLoadsWithItsSmoothedProgressAndTheHostServesItsClient) {
    LoadConfig();
    MakeGameList();
    // The cast gives null for a loader of another kind, so the assert below checks the type as
    // well as the hash.
    auto quenmoor = std::dynamic_pointer_cast<BingoGameSingleLoader>(Loader(0));
    ASSERT_TRUE(quenmoor && quenmoor->Hash);
    EXPECT_EQ(quenmoor->BundleName, "quenmoor");
    EXPECT_EQ(quenmoor->BundlePath, url_ + "bingo/Android/quenmoor");

    // Opening the title: the host builds Quenmoor's server with the whole 64-bit credit.
    hostaccess::ListenOnFreePort();
    std::vector<int64_t> credits;
    // A credit beyond 32 bits shows that setGame hands the amount on without narrowing it.
    BingoHostLink::Instance().setGame(kQuenmoor, 1, 5'000'000'000, 0, 1000,
                                      [&credits](int64_t v) { credits.push_back(v); }, {}, {});
    EXPECT_EQ(hostaccess::TotalCredit(), 5'000'000'000);
    EXPECT_EQ(hostaccess::CurrentGame(), kQuenmoor);

    BingoGameLoader loader;
    std::vector<int32_t> progress;
    int fails = 0;
    // The callbacks write to locals of this test, so the load has to end before the test returns.
    CoroutineV2::StartCoroutine(loader.LoadBingoGame(
        kQuenmoor, [&progress](int32_t p) { progress.push_back(p); }, [&fails] { ++fails; }));
    ASSERT_TRUE(RunUntil([&] { return !progress.empty() && progress.back() == 100; }));
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(loader.IsLoadGame);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("BingoBase").isLoaded());
    EXPECT_NE(engine::GameObject::Find("BingoBaseRoot"), nullptr);
    EXPECT_EQ(SceneRecorder::SceneRecorder::GetCurrentScene(), "BingoBase");
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    // The bar climbs by at most 2 a step and shows 100 only once the scene is in.
    ASSERT_GE(progress.size(), 51u);
    // Leaves out the last report, since the jump to 100 comes when the scene is in and may be
    // larger than a step.
    for (size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        EXPECT_LE(progress[i] - progress[i - 1], 3);  // 2 a step, truncated
        EXPECT_LE(progress[i], 99);
    }

    // The title's client reaches the host and is served the game's opening packets.
    client_ = std::make_unique<TitleClient>(hostaccess::Port());
    ASSERT_TRUE(client_->bIsServerInital());
    // Host and client share this thread, so both are stepped in each round: the engine first, then
    // the client that reads what was sent.
    enginetest::PumpUntilReply([&] { return client_->Has(18); },
                               [&] {
                                   engine::Engine::Tick();
                                   client_->Update();
                               });
    EXPECT_TRUE(client_->Has(31));
    EXPECT_TRUE(client_->Has(18));

    bool unloaded = false;
    CoroutineV2::StartCoroutine(loader.UnLoadGameScene([&unloaded] { unloaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return unloaded; }));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("BingoBase").isLoaded());
    EXPECT_FALSE(loader.IsLoadGame);
}

TEST_F(GameLoadingTest, WithGameMusicOffABingoTitleLoadsSilent) {
    LoadConfig();
    MakeGameList();
    // Set before the load, as the loader applies the music setting to the listener's volume on its
    // way to 100.
    PlayerPrefsSetting::SetBGM(false);
    BingoGameLoader loader;
    bool loaded = false;
    // Keeps the result of the latest report, so it turns true at 100. The empty failure callback
    // is accepted.
    CoroutineV2::StartCoroutine(loader.LoadBingoGame(kQuenmoor, [&loaded](int32_t p) { loaded = p == 100; }, {}));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    PlayerPrefsSetting::SetBGM(true);
}

TEST_F(GameLoadingTest, ADownloadThatBreaksOffEndsTheProgressAndUndoesTheOpening) {
    LoadConfig();
    MakeGameList();
    // The configuration is already in, so the break hits the bundle's download and nothing before
    // it.
    breakBundle_ = true;
    std::vector<std::string> undone;
    GameLoadFailure::Hooks().barsBackToLobby = [&undone] { undone.push_back("bars"); };
    GameLoadFailure::Hooks().closeGameAnalytics = [&undone] { undone.push_back("analytics"); };
    // These two hooks must stay silent: an entry of "logout" or "hub" in the list would mean that
    // a game's hook fired during the failure.
    GameBridge::Instance()->RegisterForceLogOutCallBack([&undone](const std::string&) { undone.push_back("logout"); });
    LobbyGameUpdate::RegisterGameToLobbyEvent([&undone](auto, const engine::ObjectArray&) { undone.push_back("hub"); });
    // Shown by hand, so that the check below proves the failure hides it.
    root_->FullLoadingMask->gameObject()->SetActive(true);

    BingoGameLoader loader;
    std::vector<int32_t> progress;
    CoroutineV2::StartCoroutine(loader.LoadBingoGame(
        kQuenmoor, [&progress](int32_t p) { progress.push_back(p); }, [&undone] { undone.push_back("lobby"); }));
    ASSERT_TRUE(RunUntil([&] { return !undone.empty(); }));
    // A few more frames would reveal a second round of failure callbacks.
    engine::Engine::RunFrames(5);
    // The lobby's bars and the analytics are dealt with before the loader's caller hears of the
    // failure.
    EXPECT_EQ(undone, (std::vector<std::string>{"bars", "analytics", "lobby"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), 100);
    EXPECT_FALSE(loader.IsLoadGame);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("BingoBase").isLoaded());
    EXPECT_FALSE(root_->FullLoadingMask->gameObject()->activeSelf());
    // The game's hooks are gone.
    GameBridge::Instance()->ForceLogout("late");
    LobbyGameUpdate::OnGameToLobbyTrigger(LobbyGameUpdate::BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});
    EXPECT_EQ(undone.size(), 3u);
}

TEST_F(GameLoadingTest, ABingoSceneThatCannotBeReadFailsTheLoadOnce) {
    LoadConfig();
    MakeGameList();
    // A scene file with a component of no known type is refused whole.
    const std::vector<uint8_t> bytes =
        engine::BundleWriter("quenmoor")
            .AddScene("assets/scenes/BingoBase.unity", "scene.scene.json",
                      R"({"objects": [{"name": "PBController", "components": [{"type": "Tests.NoSuchComponent"}]}]})")
            .Build();
    {
        // The server's thread reads it; the request that makes it read comes over a socket, which
        // orders nothing the race checker can see.
        const std::lock_guard lock(bundleMutex_);
        bingoBundle_.assign(bytes.begin(), bytes.end());
    }
    std::vector<std::string> undone;
    GameLoadFailure::Hooks().barsBackToLobby = [&undone] { undone.push_back("bars"); };
    GameLoadFailure::Hooks().closeGameAnalytics = [&undone] { undone.push_back("analytics"); };
    BingoGameLoader loader;
    std::vector<int32_t> progress;
    CoroutineV2::StartCoroutine(loader.LoadBingoGame(
        kQuenmoor, [&progress](int32_t p) { progress.push_back(p); }, [&undone] { undone.push_back("lobby"); }));
    ASSERT_TRUE(RunUntil([&] { return !undone.empty(); }));
    engine::Engine::RunFrames(5);
    EXPECT_EQ(undone, (std::vector<std::string>{"bars", "analytics", "lobby"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), 100);
    EXPECT_FALSE(loader.IsLoadGame);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("BingoBase").isLoaded());
}

TEST_F(GameLoadingTest, ALoadClearedMidwayNeverCallsItsCallerAgain) {
    LoadConfig();
    MakeGameList();
    BingoGameLoader loader;
    std::vector<int32_t> progress;
    int fails = 0;
    CoroutineV2::StartCoroutine(loader.LoadBingoGame(
        kQuenmoor, [&progress](int32_t p) { progress.push_back(p); }, [&fails] { ++fails; }));
    // Three reports mean that the load is under way, so clearing it interrupts real work.
    ASSERT_TRUE(RunUntil([&] { return progress.size() >= 3; }));
    loader.ClearWebRequestConnect();
    const size_t seen = progress.size();
    // Runs well past the clearing, so that a reply or a progress step still on its way would show
    // up as an extra call.
    engine::Engine::RunFor(3);
    EXPECT_EQ(progress.size(), seen);
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("BingoBase").isLoaded());

    // A game's routine that kept a bridge hook finds it empty once the game is released.
    int64_t lobbyCredit = 42;
    GameBridge::Instance()->RegisterGameToLobbyEvent({}, [&lobbyCredit] { return lobbyCredit; });
    std::vector<int64_t> read;
    // The hook is a by-value parameter because the coroutine's frame keeps its own copy of it,
    // whereas captures would stay in the lambda object. The vector is a reference and must outlive
    // the routine.
    auto routine = [](std::function<int64_t()> credit, std::vector<int64_t>& out) -> engine::Coroutine {
        out.push_back(credit());
        co_yield nullptr;
        out.push_back(credit());
    };
    CoroutineV2::StartCoroutine(routine(GameBridge::Instance()->LobbyCredit(), read));
    // The routine has already run to its first yield and read 42. Its second read comes on a later
    // frame, after the release, and gives 0.
    GameBridge::Instance()->OnRelease();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(read, (std::vector<int64_t>{42, 0}));
}

TEST_F(GameLoadingTest, BackgroundDownloadsWaitForTheBingoConfigurationAndRunOneAtATime) {
    MakeGameList();  // before the configuration: Quenmoor has no hash yet, the slot game has one
    auto quenmoor = Loader(0);
    auto slot = Loader(1);
    EXPECT_FALSE(quenmoor->Hash);
    ASSERT_TRUE(slot->Hash);
    EXPECT_EQ(slot->BundlePath, url_ + "storage/slotgames/Android/101");
    EXPECT_FALSE(slot->IsCache());
    EXPECT_TRUE(Loader(2)->BundlePath.empty());  // coming soon: no address
    EXPECT_FALSE(Loader(2)->Hash);

    CoroutineV2::StartCoroutine(slot->DownLoadBundle());
    CoroutineV2::StartCoroutine(slot->DownLoadBundle());  // already queued: ends at once
    // Thirty frames with the gate closed: the first download announces that it waits and gets no
    // further, and the second call adds no event.
    engine::Engine::RunFrames(30);
    EXPECT_EQ(events_, (std::vector<std::string>{"wait 101"}));

    LoadConfig();                  // opens the gate
    engine::Engine::RunFrames(1);  // the waiting download takes it
    // Makes new loaders, so Quenmoor's is fetched again. The variable slot keeps the first list's
    // loader, whose download is still running.
    MakeGameList();
    quenmoor = Loader(0);
    ASSERT_TRUE(quenmoor->Hash);
    CoroutineV2::StartCoroutine(quenmoor->DownLoadBundle());
    // Two downloads run one after the other here, so the frame limit is higher than the default.
    ASSERT_TRUE(RunUntil([&] { return !quenmoor->IsDownLoading && !slot->IsDownLoading; }, 2000));
    // Quenmoor waits from its start until the slot game's download has ended.
    EXPECT_EQ(events_, (std::vector<std::string>{"wait 101", "picture 101", "wait 5", "progress 101", "done 101",
                                                 "picture 5", "progress 5", "done 5"}));
    EXPECT_TRUE(slot->IsCache());
    EXPECT_TRUE(quenmoor->IsCache());
    // The flag is true while the gate is open; the last download has handed it back.
    EXPECT_TRUE(BingoGameConfig::SingleLoaderWaitingFlag);
}

TEST_F(GameLoadingTest, AStoppedBackgroundDownloadReopensTheGate) {
    LoadConfig();
    MakeGameList();
    auto slot = Loader(1);
    CoroutineV2::StartCoroutine(slot->DownLoadBundle());
    // False here means that the download holds the gate, so stopping it now is the case that
    // matters.
    ASSERT_TRUE(RunUntil([] { return !BingoGameConfig::SingleLoaderWaitingFlag; }));
    // Ends the download from outside, in the middle of its work. The gate has to be open again
    // without a further frame, or the next download would wait for good.
    CoroutineV2::StopAllCoroutines();
    EXPECT_TRUE(BingoGameConfig::SingleLoaderWaitingFlag);
    EXPECT_FALSE(slot->IsDownLoading);
}

// A slot game as far as the lobby sees it: it reports its loading progress through the bridge.
class FakeSlotGame : public DummyGameProvider {
public:
    std::string GameID() const override { return "101"; }
};

TEST_F(GameLoadingTest, ASlotGameAddsItsSceneAndReportsItsOwnLoadingProgress) {
    // The bingo configuration is not loaded in this test; opening a slot game does not wait for
    // the gate.
    MakeGameList();
    GameBridge::SlotProviderFactory() = [] { return std::make_unique<FakeSlotGame>(); };
    GameBridge* bridge = GameBridge::Instance();
    // Passes the game's events on to the lobby's event channel, where the loader picks up the
    // loading progress.
    bridge->RegisterGameToLobbyEvent(
        [](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& obj) {
            EventManager::SlotGameToLobbyEvent()->DispatchCallback(evt, obj);
        },
        [] { return int64_t{0}; });
    bridge->SwitchSlotGameProvider();
    bridge->Load();
    EXPECT_EQ(bridge->GameProvider().GameID(), "101");

    SlotGameLoader loader;
    std::vector<int32_t> progress;
    bool finished = false;
    // Captures nothing and takes its state as reference parameters, since the temporary lambda is
    // gone by the time the coroutine resumes. Yielding the load makes it wait for that routine to
    // end before it sets done.
    CoroutineV2::StartCoroutine([](SlotGameLoader& l, std::vector<int32_t>& p, bool& done) -> engine::Coroutine {
        co_yield l.LoadSlotGame(kSlotGame, [&p](int32_t v) { p.push_back(v); }, {});
        done = true;
    }(loader, progress, finished));
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_TRUE(loader.IsLoadGame);
    EXPECT_NE(engine::GameObject::Find("SlotSceneRoot"), nullptr);
    EXPECT_EQ(SceneRecorder::SceneRecorder::GetCurrentScene(), "SlotScene");

    // The game reports a fraction and the loader passes on a truncated percentage: 0.456 becomes
    // 45, not 46.
    bridge->OnGameToLobbyTrigger(Korvane::Slot::SlotGameToLobbyUpdate::ON_LOADING_UPDATE, {engine::Any(0.456f)});
    bridge->OnGameToLobbyTrigger(Korvane::Slot::SlotGameToLobbyUpdate::ON_LOADING_UPDATE, {engine::Any(1.0f)});
    EXPECT_EQ(progress, (std::vector<int32_t>{45, 100}));

    bridge->OnRelease();
    bool unloaded = false;
    CoroutineV2::StartCoroutine(loader.UnLoadGameScene([&unloaded] { unloaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return unloaded; }));
    EXPECT_EQ(engine::GameObject::Find("SlotSceneRoot"), nullptr);
    EXPECT_FALSE(loader.IsLoadGame);
    // Sent straight to the channel, because the released bridge would no longer forward it. The
    // count staying at two shows that the loader stopped listening when it unloaded.
    EventManager::SlotGameToLobbyEvent()->DispatchCallback(Korvane::Slot::SlotGameToLobbyUpdate::ON_LOADING_UPDATE,
                                                           engine::ObjectArray{engine::Any(0.5f)});
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(GameLoadingTest, ASlotGameWithoutABundleGoesBackToTheLobby) {
    MakeGameList();
    std::vector<std::string> undone;
    GameLoadFailure::Hooks().barsBackToLobby = [&undone] { undone.push_back("bars"); };
    GameBridge::Instance()->RegisterSoundCheckCallBack([] { return true; });
    auto sound = GameBridge::Instance()->Sound();
    SlotGameLoader loader;
    // Game 102 has no bundle address, so the load fails without a download. The empty progress
    // callback and the unset analytics hook are simply passed over.
    CoroutineV2::StartCoroutine(loader.LoadSlotGame(102, {}, [&undone] { undone.push_back("lobby"); }));  // coming soon
    engine::Engine::RunFrames(3);
    EXPECT_EQ(undone, (std::vector<std::string>{"bars", "lobby"}));
    EXPECT_FALSE(loader.IsLoadGame);
    // The hook returned true while registered. It was fetched before the failure, which released
    // the bridge, so it now gives the default.
    EXPECT_FALSE(sound());
}

TEST_F(GameLoadingTest, GameIdsSortIntoSlotAndBingo) {
    // The border lies at 100, which belongs to neither kind: 99 is still bingo and 101 is already
    // a slot game.
    EXPECT_EQ(SlotGameUtility::GetGameType(99), LobbyGameType::BingoGame);
    EXPECT_EQ(SlotGameUtility::GetGameType(100), LobbyGameType::None);
    EXPECT_EQ(SlotGameUtility::GetGameType(101), LobbyGameType::SlotGame);
}

}  // namespace
