/*
 * Runs the real lobby stage inside a GoogleTest fixture and replaces its outside parts with
 * recorders. SetUp opens preferences in a fresh folder, loads the table books, writes the lobby
 * view's bundle to disk, installs the hooks and only then loads the Lobby scene. A test calls Wake
 * to bring the view in, drives the stage with Raise and RunUntil, and reads the order of calls
 * from the host's trace and the fixture's own lists. Much of the state touched is process-wide, so
 * TearDown puts it back before the next test.
 */
#pragma once

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameSingleLoaderBase.h"
#include "app/lobby/LobbyBingoHost.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyMain.h"
#include "app/lobby/LobbyPanels.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/PopFlowManager.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/bundles/PathSetting.h"
#include "data/models/AdvData.h"
#include "data/models/CSDatas.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"
#include "data/tables/LanguageManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"
#include "ui/core/MessageNormalData.h"
#include "ui/core/PanelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lobbytest {

// A file that cannot be opened gives an empty string: the iterator over a failed stream equals the
// end iterator at once, and no error is raised.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bingo host as the lobby drives it; the real one lives above the app's library.
class RecordingHost : public LobbyBingoHost {
public:
    struct Game {
        int32_t type = 0, level = 0;
        int64_t credit = 0, taskValue = 0, taskMax = 0;
    };

    // Arguments and callbacks are stored before the result is decided, so a test can inspect them
    // even when buildsGame is false and the call is refused. Each call replaces the callbacks of
    // the one before.
    bool SetGame(int32_t type, int32_t level, int64_t ciredit, int64_t taskValue, int64_t taskMaxValue,
                 ValueCallback money, ValueCallback rewards, ValueCallback exp) override {
        game = Game{type, level, ciredit, taskValue, taskMaxValue};
        updateMoney = std::move(money);
        updateRewards = std::move(rewards);
        updateExp = std::move(exp);
        trace.push_back(buildsGame ? "SetGame" : "SetGame refused");
        return buildsGame;
    }
    void SetMoney(int64_t money) override { trace.push_back("SetMoney " + std::to_string(money)); }
    void SetMoneyAbsolute(int64_t money) override { trace.push_back("SetMoneyAbsolute " + std::to_string(money)); }
    // Nothing in this class adds to win. The test sets it, and ClearGameWinMoney brings it back to
    // 0.
    int64_t GetAllWinMoney() const override { return win; }
    void ClearGameWinMoney() override {
        win = 0;
        trace.push_back("ClearGameWinMoney");
    }
    std::string RoundSerial() const override { return roundSerial; }
    void SetRoundSerial(const std::string& serial) override {
        roundSerial = serial;
        trace.push_back("SetRoundSerial " + serial);
    }
    void ResetTaskValue() override { trace.push_back("ResetTaskValue"); }
    // DisConnect and ResrartServer only flip serverUp, which ConnectProbe then reports.
    // Disconnect, probe, restart, probe leaves "DisConnect", "probe failed", "ResrartServer",
    // "probe ok" in the trace.
    void DisConnect() override {
        serverUp = false;
        trace.push_back("DisConnect");
    }
    void ResrartServer() override {
        serverUp = true;
        trace.push_back("ResrartServer");
    }
    // Counted instead of traced, so drains put no entries between the calls whose order a test
    // compares.
    void DrainQueues() override { ++drains; }
    // The hook is kept, not run. A test plays the host's part by calling takeWin itself, and
    // likewise reconnect below.
    void SetMoneyTempProcress(std::function<void()> hook) override { takeWin = std::move(hook); }
    void SetReConnectCallBack(std::function<void(const engine::ObjectArray&)> hook) override {
        reconnect = std::move(hook);
    }
    bool ConnectProbe() override {
        trace.push_back(serverUp ? "probe ok" : "probe failed");
        return serverUp;
    }

    Game game;
    // Empty until SetGame has been called; calling an empty std::function throws
    // std::bad_function_call.
    ValueCallback updateMoney, updateRewards, updateExp;
    std::function<void()> takeWin;
    std::function<void(const engine::ObjectArray&)> reconnect;
    // Separate from the fixture's trace_, so the order between a host call and a stage hook cannot
    // be read from the two lists.
    std::vector<std::string> trace;
    int64_t win = 0;
    // The serial of the round in play, as a real host keeps it until the next round's play.
    std::string roundSerial;
    bool serverUp = true;
    // Whether SetGame builds the title's game server.
    bool buildsGame = true;
    int drains = 0;
};

// A game's bundle loader whose cache and loading picture the test sets.
class TestGameLoader : public GameSingleLoaderBase {
public:
    using GameSingleLoaderBase::GameSingleLoaderBase;
    bool IsCache() const override { return cached; }
    // Counts the request and raises IsDownLoading but leaves cached alone, so the loader looks
    // stuck in mid-download until the test changes those fields.
    engine::Coroutine DownLoadBundle() override {
        ++downloads;
        IsDownLoading = true;
        co_return;
    }
    engine::Coroutine DownloadGameLoading() override {
        ++pictureFetches;
        GameLoading = std::make_shared<engine::Sprite>();
        co_return;
    }
    bool cached = false;
    int downloads = 0, pictureFetches = 0;
};

// The lobby stage in its own scene over the shipped table books and lobby view, with the app
// root, the data models and every outside part of the lobby recorded.
class LobbyFixture : public enginetest::EngineFixture {
protected:
    // The ASSERT lines return from SetUp at once. GoogleTest then skips the test body but still
    // runs TearDown, which therefore has to cope with a half-built fixture.
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("lobbystage");
        engine::Log::SetConsoleEnabled(getenv("LOBBY_LOG") != nullptr);
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder_ / "prefs.sqlite"));
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { engine::HttpPump::Instance().Wait(2); });
        CSSettingsV3::Reset();
        LobbyShellHooks::Instance() = {};
        Common::Event::EventManager::ExInitialize();
        Common::Data::CSDatas::ExInitialize();
        const std::filesystem::path books = engine::Settings::ContentDir() / "bundles";
        for (const char* book :
             {"table_game/game.json", "table_adv/adv.json", "table_config/config.json", "table_level/level.json"})
            TableManager::AddTable(ReadFile(books / book), true);
        Common::Data::CSGameConfig::SetOpenGameId();
        // The lobby view's bundle where the packaged bundles are.
        const auto bundle = folder_ / "AssetBundles" / "Android" / "lobbymain" / "prefabs" / "lobbymain";
        // An output stream creates the file but not its parent directories.
        std::filesystem::create_directories(bundle.parent_path());
        const std::vector<uint8_t> bytes =
            engine::BundleWriter::FromFolder(books / "lobby" / "lobbymain" / "prefabs" / "lobbymain").Build();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bundle is complete on disk before the scene loads.
        std::ofstream(bundle, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        PathSetting::streamingAssetsPath = "file://" + folder_.string();
        // Makes each text show its id, so id 12 reads "S12" and a test can tell which string was
        // asked for.
        SystemStringSource::Lookup() = [](int32_t id) { return "S" + std::to_string(id); };
        // The returned shared_ptr owns the loader; loaders_ keeps only a raw pointer, valid while
        // the lobby holds on to it. A second loader for the same game id replaces the entry.
        LobbyShellHooks::Instance().makeSingleLoader = [this](int32_t gameId, int32_t) -> std::shared_ptr<void> {
            auto loader = std::make_shared<TestGameLoader>(gameId);
            loaders_[gameId] = loader.get();
            return loader;
        };
        root_ = engine::GameObject::Create("MainCanvas")->AddComponent<MainControl>();
        engine::GameObject* layer = engine::GameObject::Create("SystemMsgLayer");
        layer->transform()->SetParent(root_->transform(), false);
        CSMessage::ExInitialize(layer);
        MessageManager::ClearAllMessage();
        // The hooks go in before the scene loads, so the stage finds the recorders from its first
        // frame.
        InstallHooks();
        // The panel registry as the app builds it, whatever an earlier test left in it.
        LobbyPanels::Install();
        PanelManager::Instance().ExInitialize();
        engine::SceneManager::LoadScene("Lobby", engine::LoadSceneMode::Additive);
        engine::Engine::Tick();
        lobby_ = engine::Object::FindObjectOfType<LobbyController>();
        ASSERT_NE(lobby_, nullptr);
    }
    void TearDown() override {
        MessageManager::ClearAllMessage();
        // The stage leaves the class-wide hooks it joined only when it is destroyed.
        if (lobby_) engine::Object::DestroyImmediate(lobby_->gameObject());
        EngineFixture::TearDown();
        LobbyController::LobbyMode = LobbyController::LobbyType::LOBBY;
        LobbyController::LobbyGameType = LobbyGameType::None;
        LobbyController::NowGameType = 0;
        // The recorders capture the fixture, which is destroyed after each test, so hooks left in
        // place would call into a dead object.
        LobbyStageHooks::Instance() = {};
        PanelManager::Hooks() = {};
        LobbyShellHooks::Instance() = {};
        GameBridge::SlotProviderFactory() = {};
        SystemStringSource::Lookup() = {};
        LanguageManager::ResetForTests();
        // Put back to a working clock function rather than emptied like the hooks above, so it
        // stays callable.
        PopFlowManager::today() = [] { return engine::DateTime::Now().Day(); };
        Config::LobbyInitSetting.reset();
        PathSetting::streamingAssetsPath.clear();
        CSSettingsV3::Reset();
        GameDatasManager::Reset();
        Common::Data::CSGameConfig::OpenGameIdList.clear();
        Common::Data::CSGameConfig::TotalBetMax = 0;
        Common::Data::CSGameConfig::LimitMaxLevel = 0;
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::PlayerPrefs::Close();
    }

    void InstallHooks() {
        auto& hooks = LobbyStageHooks::Instance();
        hooks.bingoServer = [this] { return &host_; };
        // Builds a coroutine hook that records its name when run. The captures live in the closure
        // held by the hook, not in the coroutine's frame, so the hook must stay in place until the
        // body has finished.
        auto step = [this](std::string name) {
            return [this, name]() -> engine::Coroutine {
                trace_.push_back(name);
                co_return;
            };
        };
        hooks.analyticsOnBackToLobby = [this] { trace_.push_back("analytics closed"); };
        hooks.analyticsInitial = [this](int32_t id) { trace_.push_back("analytics " + std::to_string(id)); };
        hooks.getAccountInfo = step("account");
        hooks.getGameRewardData = step("game rewards");
        hooks.barsOnBackToLobby = [this] { trace_.push_back("bars home"); };
        hooks.barsOnEnterGame = [this] { trace_.push_back("bars in game"); };
        // The text depends on whether a game scene is loaded when the check runs, which lets a
        // test see if the check came before or after the scene change.
        hooks.checkLvUpRewardsStatus = [this]() -> engine::Coroutine {
            trace_.push_back(GameSceneIn() ? "level-up check, game scene in" : "level-up check");
            co_return;
        };
        // The win is read when the upload runs: 500 gives "bet upload, win 500", but 0 if
        // ClearGameWinMoney came first. The callback passed in is never called.
        hooks.updateBingoBetAmount = [this](std::function<void()>) -> engine::Coroutine {
            trace_.push_back("bet upload, win " + std::to_string(host_.win));
            co_return;
        };
        hooks.sendGameEvent = [this](const std::string& name, const std::string& evt, int32_t value) {
            trace_.push_back("analytics event " + name + " " + evt + " " + std::to_string(value));
        };
        // Every pop-up asked for is recorded; none has a row, so each series runs through.
        PanelManager::Hooks().hasAdvRow = [this](int32_t id) {
            pops_.push_back("panel " + std::to_string(id));
            return false;
        };
        PanelManager::Hooks().advSystemRow = [this](int32_t id) -> std::optional<AdvSystemRow> {
            pops_.push_back("system " + std::to_string(id));
            return std::nullopt;
        };
    }

    static bool GameSceneIn() {
        return engine::SceneManager::GetSceneByName("SlotScene").isLoaded() ||
               engine::SceneManager::GetSceneByName("BingoBase").isLoaded();
    }
    // The frame limit keeps a condition that never comes true from hanging the test run.
    static bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        return engine::Engine::RunUntil(done, engine::RunLimit::Frames(frames));
    }
    static Common::Data::UserData& User() { return GameDatasManager::Get<Common::Data::UserData>(); }
    static Common::Data::LobbyData& Lobby() { return GameDatasManager::Get<Common::Data::LobbyData>(); }
    // Gives null when the current message is null or of another class, so callers check the result
    // before using it.
    static MessageNormal* Shown() { return dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage()); }

    // The event type picks the dispatcher at compile time: LobbyUpdate goes to LobbyEvent, any
    // other type to SlotGameToLobbyEvent. The branch not taken is discarded, so it need not
    // compile for T.
    template <class T>
    static void Raise(T type, engine::ObjectArray args) {
        using namespace Common::Event;
        if constexpr (std::is_same_v<T, EventTable::LobbyUpdate>)
            EventManager::LobbyEvent()->DispatchCallback(type, std::move(args));
        else
            EventManager::SlotGameToLobbyEvent()->DispatchCallback(type, std::move(args));
    }

    // Wakes the stage as the stage manager does and waits until the view is in and its icons bound.
    engine::GameObject* Wake() {
        CoroutineV2::StartCoroutine(lobby_->AwakeStage({}));
        // EXPECT does not stop the test, so after a timeout Wake goes on and can return null.
        EXPECT_TRUE(RunUntil([this] { return MainView() != nullptr; }));
        return MainView();
    }
    // Searches from the last child back. With an old view at index 0 and its replacement at index
    // 1, it returns the one at 1. Children without a LobbyMain are passed over.
    engine::GameObject* MainView() const {
        engine::Transform* container = lobby_->LobbyContainer->transform();
        // The newest view: one being replaced leaves at the end of its frame.
        for (int32_t i = container->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = container->GetChild(i)->gameObject();
            if (child->GetComponent<LobbyMain>()) return child;
        }
        return nullptr;
    }

    std::filesystem::path folder_;
    MainControl* root_ = nullptr;
    LobbyController* lobby_ = nullptr;
    // Handed to the stage by address through the bingoServer hook, so it must outlive the stage;
    // TearDown destroys the stage while this member is still alive.
    RecordingHost host_;
    std::map<int32_t, TestGameLoader*> loaders_;
    std::vector<std::string> trace_;
    std::vector<std::string> pops_;
};

}  // namespace lobbytest
