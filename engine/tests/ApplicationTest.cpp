/*
 * Checks the process-wide Application state by setting it through static calls and reading it
 * back: the data folder, version text, platform flags, and the pause, focus and quit notices.
 * Because that state and the environment outlive a single test, each test runs in a fixture with
 * its own fresh folder, and environment changes are undone by a scope guard. The fixture detaches
 * the resource root before it deletes the folder. Notices are observed through listeners that
 * append to a local list or counter, so both their order and their number can be compared.
 */
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/runtime/Log.h"

#include "engine/tests/TestFolders.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;
using engine::testing::FreshFolder;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the guard; the
    // callers pass literals. The old value is copied before the change because setenv or unsetenv
    // may invalidate what getenv returned.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // An empty old_ means the variable was unset, which differs from set to empty text, so the
    // destructor unsets it instead of writing "".
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = FreshFolder("application");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // An empty root detaches Resources from dir_ first, so the root never names a folder that
        // has just been deleted.
        Resources::SetRoot({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ApplicationTest, DataPathComesFromOverrideThenEnvironmentAndIsCreated) {
    const std::string d = dir_.string();
    struct Case {
        std::optional<std::string> casinoDir, xdg, home;
        std::string overridePath, expected;
    };
    // The rows go down the order of choice. In the third, an empty CASINO_DATA_DIR counts as unset
    // and a relative XDG_DATA_HOME is passed over, so HOME decides. In the last, the override wins
    // although all three variables are set.
    for (const Case& c : {
             Case{d + "/casino-dir", d + "/xdg", d + "/home", "", d + "/casino-dir"},
             Case{std::nullopt, d + "/xdg", d + "/home", "", d + "/xdg/casino"},
             Case{"", "relative/xdg", d + "/home", "", d + "/home/.local/share/casino"},
             Case{std::nullopt, std::nullopt, d + "/home", "", d + "/home/.local/share/casino"},
             Case{d + "/casino-dir", d + "/xdg", d + "/home", d + "/override", d + "/override"},
         }) {
        // The three guards last for one pass of the loop, so a row starts from the original
        // environment and not from the row before it.
        ScopedEnv casinoDir("CASINO_DATA_DIR", c.casinoDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        Application::SetPersistentDataPath(c.overridePath);
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        // Nothing in the test creates this folder, so it exists only if setting or asking for the
        // path made it.
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    }
}

TEST_F(ApplicationTest, VersionComesFromTheResourceUntilSet) {
    EXPECT_EQ(Application::version(), "1.0.0");  // the built-in content

    Resources::SetRoot(dir_);
    // The literal is split because a hex escape takes every hex digit that follows, so "\xBF2"
    // would be read as one number. The byte order mark and the line ending must both be gone from
    // the version. The temporary stream closes at the end of the statement, before version() reads
    // the file.
    std::ofstream(dir_ / "version.txt") << "\xEF\xBB\xBF"
                                           "2.3.4\r\n";
    EXPECT_EQ(Application::version(), "2.3.4");
    Application::SetVersion("9.9");
    EXPECT_EQ(Application::version(), "9.9");

    // Reset drops the "9.9" set above. The root still points at dir_, so without the file the
    // version is empty and does not fall back to the built-in "1.0.0".
    Application::Reset();
    fs::remove(dir_ / "version.txt");
    EXPECT_EQ(Application::version(), "");
}

TEST_F(ApplicationTest, PlatformDecidesEditorAndMobile) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    struct Case {
        RuntimePlatform platform;
        bool editor, mobile;
    };
    for (const Case& c :
         {Case{RuntimePlatform::LinuxPlayer, false, false}, Case{RuntimePlatform::Android, false, true},
          Case{RuntimePlatform::IPhonePlayer, false, true}, Case{RuntimePlatform::WindowsEditor, true, false},
          Case{RuntimePlatform::OSXEditor, true, false}}) {
        Application::SetPlatform(c.platform);
        EXPECT_EQ(Application::isEditor(), c.editor) << static_cast<int>(c.platform);
        EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << static_cast<int>(c.platform);
    }
}

TEST_F(ApplicationTest, PauseAndFocusNoticesFireOnChangeUntilRemoved) {
    std::vector<std::string> heard;
    int pause = Application::AddPauseListener([&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    int focus =
        Application::AddFocusListener([&](bool focused) { heard.push_back(focused ? "focused" : "unfocused"); });

    Application::SetPaused(true);
    Application::SetPaused(true);  // no change, no notice
    Application::SetFocused(false);
    Application::SetPaused(false);
    Application::SetFocused(true);
    // Five calls give four notices, in call order across both kinds, because the repeated
    // SetPaused(true) is silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "unfocused", "resumed", "focused"}));

    Application::RemoveListener(pause);
    Application::RemoveListener(focus);
    Application::SetPaused(true);
    Application::SetFocused(false);
    // With no listener left the state still changes, as the next two checks show; only the notices
    // stop.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, QuitSetsTheFlagAndNotifiesOnce) {
    int quits = 0;
    Application::AddQuitListener([&] { ++quits; });
    EXPECT_FALSE(Application::quitRequested());
    // The first Quit wins: the later code 5 neither replaces 3 nor notifies again.
    Application::Quit(3);
    Application::Quit(5);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
    EXPECT_EQ(quits, 1);
}

// A notice calls those registered when it began, minus those removed meanwhile, and survives a
// listener that throws.
TEST_F(ApplicationTest, NoticeToleratesListenersChangingTheListAndThrowing) {
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference. It gets its id only
    // after that listener is registered, but before the notice runs.
    int second = 0;
    Application::AddPauseListener([&](bool) {
        heard.push_back("first");
        Application::RemoveListener(second);
        Application::AddPauseListener([&](bool) { heard.push_back("added during notice"); });
        throw std::runtime_error("boom");
    });
    second = Application::AddPauseListener([&](bool) { heard.push_back("second"); });
    Application::AddPauseListener([&](bool) { heard.push_back("third"); });

    LogCapture log;
    Application::SetPaused(true);
    // The first listener removes the second, adds a new one and then throws. The third still runs,
    // while the removed one and the newly added one do not.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

}  // namespace
