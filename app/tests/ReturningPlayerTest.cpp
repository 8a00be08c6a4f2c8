/*
 * Plays whole sign-in sessions with text commands against a local devserver, to prove that a guest
 * who registered in one run gets the same account in the next, even after files on the device were
 * damaged. Run builds a new server and program, Do feeds it commands, and Quit takes both down.
 * Only folder_ carries over between runs: it holds the server's player database and the program's
 * data. Request counts come from the current server, so they cover the latest run and must be read
 * before Quit or another Run.
 */
#include "app/AppOptions.h"
#include "app/CasinoApp.h"
#include "app/tests/LoginTestSupport.h"
#include "data/bundles/PathSetting.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The program against the devserver, run twice as `scripts/run` runs it: each run a fresh process
// on one data folder (the default one, as a player who gives no --data-dir has it) and a devserver
// started afresh on one player store.
class ReturningPlayerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = engine::testing::FreshFolder("returning-player");
    }
    void TearDown() override {
        // The program is destroyed while the engine fixture is still up.
        Quit();
        EngineFixture::TearDown();
    }

    // A fresh run of the devserver and the program: nothing of the last one is left in memory.
    void Run() {
        Quit();
        devserver::DevServer::Options serverOptions{
            engine::Settings::ContentDir(), engine::BuildPaths::Bundles(), 0, folder_ / "devserver.sqlite", {}};
        // The request counts are taken from this log, so it has to hold a whole run, bundle
        // downloads included.
        serverOptions.keptRequests = 4096;
        server_.emplace(serverOptions);
        ASSERT_GT(server_->Start(), 0);
        engine::Application::Reset();
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 30);
        // The path is set after the reset and before the program is built, so the program finds
        // its files under "data", where the tests later look for them and damage them.
        engine::Application::SetPersistentDataPath((folder_ / "data").string());
        PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
        AppOptions options;
        options.server = server_->BaseUrl();
        // Output starts empty for each run, while err_ gathers the errors of all the runs in a
        // test.
        out_.str("");
        app_ = std::make_unique<CasinoApp>(options, out_, err_);
        ASSERT_TRUE(app_->Start()) << err_.str();
    }
    // May be called with nothing running, as the first Run does, and twice in a row, as TearDown
    // does after a test that has already quit. The program goes first, while its server can still
    // answer.
    void Quit() {
        app_.reset();
        logintest::ResetSignInState();
        if (server_) server_->Stop();
        server_.reset();
    }
    // Runs the commands while each is met; the first one that is not fails the test.
    void Do(std::initializer_list<const char*> commands) {
        // A failed ASSERT leaves only this function, so callers wrap Do in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well. A command passes only if it is accepted and the exit status is
        // still 0.
        for (const char* command : commands)
            ASSERT_TRUE(app_->Execute(command) && app_->exitStatus() == 0) << command << "\n"
                                                                           << err_.str() << out_.str();
    }
    int Requests(const std::string& path) const {
        const std::vector<std::string> all = server_->Requests();
        return static_cast<int>(std::count(all.begin(), all.end(), path));
    }
    // Lobby bundles fetched, the manifest aside.
    int BundleDownloads() const {
        const std::string folder = "/StreamingAssets/AssetBundles/Android/";
        const std::vector<std::string> all = server_->Requests();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& path) {
            return path.starts_with(folder) && path != folder + "config.json";
        }));
    }

    std::filesystem::path folder_;
    std::optional<devserver::DevServer> server_;
    std::ostringstream out_, err_;
    // Declared last and so destroyed first: the program was handed references to the server's
    // address and the two streams above, which must outlast it.
    std::unique_ptr<CasinoApp> app_;
};

TEST_F(ReturningPlayerTest, TheSecondRunLogsInWithTheStoredAccount) {
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(
        Do({"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
            "expect panel shown: Choose a login", "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
            "expect dialog shown: Rules", "tap Canvas/LoginController/ObjRule/Confirm", "expect stage shown: Lobby"}));
    EXPECT_EQ(Requests("/LoginService/CreateAccount"), 1);
    // Shows that the first run really downloaded bundles; without this, the zero expected after
    // the second run would prove nothing about the cache.
    EXPECT_GT(BundleDownloads(), 20);

    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_NO_FATAL_FAILURE(Do({"expect button shown: Tap to log in", "tap Canvas/LoginController/LoginBtn",
                                "expect stage shown: Lobby", "expect credit: 1,000,000, level: 1"}));
    EXPECT_EQ(Requests("/LoginService/CreateAccount"), 0);  // the stored account, not a second one
    EXPECT_EQ(Requests("/LoginService/Login"), 1);
    // The devserver listens on another port now; the bundles the first run cached still serve.
    EXPECT_EQ(BundleDownloads(), 0);
}

// The account has to be recovered from something other than the preferences file, since neither
// form of damage leaves readable content in it.
TEST_F(ReturningPlayerTest, ADamagedPreferencesFileStillLogsTheSameAccountIn) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // SQLite's file header is 100 bytes long, so the truncated file keeps its header but not one
    // complete page. The garbage file does not even have the header.
    const Case cases[] = {
        {"truncated", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 100); }},
        {"garbage",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "not a database"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a player without an account. Without this the second case would find the
        // first one's guest and never show the Create account button.
        std::filesystem::remove_all(folder_);
        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_NO_FATAL_FAILURE(
            Do({"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
                "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
                "tap Canvas/LoginController/ObjRule/Confirm", "expect stage shown: Lobby"}));
        Quit();
        const std::filesystem::path prefs = folder_ / "data" / "prefs.sqlite";
        // SQLite keeps recent changes in the -wal file. Left in place, the companions could bring
        // back content that the damage is meant to destroy. Removing a file that does not exist is
        // not an error.
        for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(prefs.string() + companion);
        c.damage(prefs);

        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_NO_FATAL_FAILURE(Do({"expect button shown: Tap to log in", "tap Canvas/LoginController/LoginBtn",
                                    "expect stage shown: Lobby", "expect credit: 1,000,000, level: 1"}));
        EXPECT_EQ(Requests("/LoginService/CreateAccount"), 0);
        EXPECT_EQ(Requests("/LoginService/Login"), 1);
        // The damaged file was found out and set aside, not read.
        bool setAside = false;
        // Only the start of the name is compared, since what follows the prefix differs from the
        // fixed part and does not matter here.
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "data"))
            setAside = setAside || entry.path().filename().string().starts_with("prefs.sqlite.corrupt-");
        EXPECT_TRUE(setAside);
        Quit();
    }
}

// The protected store keeps the password in its file and in a backup beside it: one of them
// damaged, the second run logs the same account in as the first left it.
TEST_F(ReturningPlayerTest, ADamagedProtectedStoreStillLogsTheSameAccountIn) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // The first two cases are not valid JSON. The third parses but holds a number where the
    // account entry should be text, so a check of the syntax alone would let it through.
    const Case cases[] = {
        {"truncated", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 9); }},
        {"garbage",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "not a store \x7f\x01"; }},
        {"wrong types",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << R"({"Account": 42})"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_);
        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_NO_FATAL_FAILURE(
            Do({"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
                "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
                "tap Canvas/LoginController/ObjRule/Confirm", "expect stage shown: Lobby"}));
        Quit();
        // Only the main file is hit. The backup beside it stays whole, and it is what the second
        // run has to fall back on.
        c.damage(folder_ / "data" / "protected-storage.json");

        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_NO_FATAL_FAILURE(Do({"expect button shown: Tap to log in", "tap Canvas/LoginController/LoginBtn",
                                    "expect stage shown: Lobby", "expect credit: 1,000,000, level: 1"}));
        EXPECT_EQ(Requests("/LoginService/CreateAccount"), 0);
        EXPECT_EQ(Requests("/LoginService/Login"), 1);
        bool setAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "data"))
            setAside = setAside || entry.path().filename().string().starts_with("protected-storage.json.corrupt-");
        EXPECT_TRUE(setAside);
        Quit();
    }
}

// With the store and its backup both damaged the password is gone; the guest is found again by
// its device when the player creates a guest account.
TEST_F(ReturningPlayerTest, ADamagedProtectedStoreAndBackupLeaveTheGuestReachableByItsDevice) {
    const char* createGuest[] = {"expect button shown: Create account", "tap Canvas/LoginController/CreateBtn_Android",
                                 "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
                                 "tap Canvas/LoginController/ObjRule/Confirm", "expect stage shown: Lobby"};
    const std::filesystem::path secrets = folder_ / "data" / "protected-storage.json";
    // The account is wrapped twice: the "Account" entry is a string that itself contains JSON,
    // with the name under "account". Passing false makes bad text yield a discarded value instead
    // of an exception, so a missing or unreadable entry comes back as an empty string.
    auto storedAccount = [&] {
        std::ifstream in(secrets);
        const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json entry = nlohmann::json::parse(root.value("Account", std::string()), nullptr, false);
        return entry.is_object() ? entry.value("account", std::string()) : std::string();
    };
    ASSERT_NO_FATAL_FAILURE(Run());
    // Do takes an initializer list, which an array cannot be passed as, so the commands go in one
    // at a time and the loop ends at the first failure.
    for (const char* command : createGuest) ASSERT_NO_FATAL_FAILURE(Do({command}));
    Quit();
    const std::string first = storedAccount();
    // Two failed reads would both be empty and compare equal at the end, so the first name must be
    // known to exist.
    ASSERT_FALSE(first.empty());
    // Each temporary stream closes at the end of its statement, so both broken files are on disk
    // before the next run opens them.
    std::ofstream(secrets, std::ios::trunc) << "{\"Acc";
    std::ofstream(secrets.string() + ".backup", std::ios::trunc) << "{\"Acc";

    ASSERT_NO_FATAL_FAILURE(Run());
    // The same commands fit again because the program has lost its login and offers Create
    // account. The server's own database was not touched, so it can still match the guest.
    for (const char* command : createGuest) ASSERT_NO_FATAL_FAILURE(Do({command}));
    Quit();
    EXPECT_EQ(storedAccount(), first);
}

}  // namespace
