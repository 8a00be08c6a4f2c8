/*
 * Checks the key-value store behind PlayerPrefs against a real file: what is kept across closing,
 * what a read of the wrong type gives, and how opening copes with bad files and folders. The store
 * is process-wide, so the fixture opens it on a fresh folder before a test and closes it before
 * that folder is deleted. Most persistence checks write, call Reopen and read again, so that the
 * values come from disk. The last tests leave the fixture's file to cover opening on first use, an
 * engine reset and a process killed just after a write.
 */
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"

#include "engine/tests/TestFolders.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

using namespace engine;
namespace fs = std::filesystem;
using engine::testing::FreshFolder;

namespace {

// Binary mode keeps the bytes as they are, which the comparison of a moved file with its original
// relies on. A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerPrefsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = FreshFolder("prefs");
        file_ = dir_ / "prefs.sqlite";
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }
    // The store is closed while its file still exists, and the folder goes last, so that no open
    // connection is left on a deleted file.
    void TearDown() override {
        PlayerPrefs::Close();
        EngineFixture::TearDown();
        fs::remove_all(dir_);
    }
    // Closing first forces the next reads to come from the file. A failed ASSERT here returns from
    // this helper only; the calling test carries on.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }
    // Paths of everything in the folder that was moved aside.
    std::vector<fs::path> AsideFiles() const {
        // Looks only at the folder itself, not below it, and matches by prefix because the rest of
        // the name isn't fixed.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveReopening) {
    const std::vector<int32_t> ints = {0, -1, 42, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    // Values that a conversion through text or a plain comparison could lose: negative zero, the
    // smallest denormal, the largest finite value, an infinity and NaN.
    const std::vector<float> floats = {0.5f,
                                       -0.0f,
                                       3.14159274f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The explicit length 3 keeps the zero byte inside "a\0b"; built from the literal alone, the
    // string would end after "a". The last entry is 1 << 20 characters, one mebibyte.
    const std::vector<std::string> strings = {"", "plain", "h\xC3\xA9llo \xE2\x9C\x93", std::string("a\0b", 3),
                                              std::string(1 << 20, 'z')};
    for (size_t i = 0; i < ints.size(); ++i) ASSERT_TRUE(PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]));
    for (size_t i = 0; i < floats.size(); ++i)
        ASSERT_TRUE(PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]));
    for (size_t i = 0; i < strings.size(); ++i)
        ASSERT_TRUE(PlayerPrefs::SetString("string" + std::to_string(i), strings[i]));
    // The empty string is a valid key, and so is one with non-ASCII UTF-8 bytes.
    ASSERT_TRUE(PlayerPrefs::SetString("", "empty key"));
    ASSERT_TRUE(PlayerPrefs::SetInt("cl\xC3\xA9", 7));

    Reopen();

    // The default 99 is not among the stored values, so a lost key can't pass for a kept one. The
    // floats use 99 and the strings "x" in the same way.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 99), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i) {
        float back = PlayerPrefs::GetFloat("float" + std::to_string(i), 99.0f);
        // NaN is unequal to itself, so it needs its own check. The others are compared by their
        // bits, because == would accept 0.0 where -0.0 was stored.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(back)) << i;
        } else {
            EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << i;
        }
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "x"), strings[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(PlayerPrefs::GetInt("cl\xC3\xA9"), 7);
}

TEST_F(PlayerPrefsTest, MissingKeysAndReadsOfAnotherTypeGiveTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "text");

    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
        bool has;
    };
    // Each key is read as all three types. A value of another type gives the caller's default and
    // is not converted: "i" holds 5, yet reads as -1.0f for a float. HasKey ignores the type, so
    // it stays true for such a key.
    for (const Case& c : {Case{"i", 5, -1.0f, "default", true}, Case{"f", -1, 2.5f, "default", true},
                          Case{"s", -1, -1.0f, "text", true}, Case{"absent", -1, -1.0f, "default", false}}) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), c.asString) << c.key;
        EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.has) << c.key;
    }
    // With no default passed, a missing int reads as 0 and a missing string as empty.
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");

    // Setting another type replaces the value and its type.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeletesAreKeptAcrossReopening) {
    for (const char* key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, 1);
    EXPECT_TRUE(PlayerPrefs::DeleteKey("b"));
    // Deleting a key that was never set counts as success: the result says that the key is gone,
    // not that it was there.
    EXPECT_TRUE(PlayerPrefs::DeleteKey("never set"));
    // No Save comes before this, so the deletion has to last without one.
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", 9), 9);

    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    PlayerPrefs::Save();
    Reopen();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // Clearing the store leaves it open and usable for new writes.
    PlayerPrefs::SetInt("after", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

TEST_F(PlayerPrefsTest, DeletingAllButSomeKeysKeepsThemWithTheirTypes) {
    PlayerPrefs::SetString("marker", "c7");
    PlayerPrefs::SetInt("language", 5);
    PlayerPrefs::SetFloat("gone", 1.5f);
    PlayerPrefs::SetString("also gone", "x");
    // A kept name that isn't stored is ignored; it must not come into being, as the HasKey check
    // after the reopening shows.
    EXPECT_TRUE(PlayerPrefs::DeleteAllExcept({"marker", "language", "never set"}));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("marker"), "c7");
    // "marker" still gives the default when read as an int, so it was kept as a string.
    EXPECT_EQ(PlayerPrefs::GetInt("marker", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 5);
    for (const char* key : {"gone", "also gone", "never set"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // With nothing to keep, this is the same as deleting everything.
    EXPECT_TRUE(PlayerPrefs::DeleteAllExcept({}));
    EXPECT_FALSE(PlayerPrefs::HasKey("marker"));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndReplacedByAnEmptyStore) {
    struct Case {
        const char* name;
        bool damagePages;
    };
    // The two cases share one folder, so each pass closes the store and removes the file and the
    // set-aside copies of the pass before. Without that, the check for exactly one such copy would
    // fail in the second pass.
    for (const Case& c : {Case{"not a database", false}, Case{"damaged table page", true}}) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        for (const fs::path& aside : AsideFiles()) fs::remove(aside);
        fs::remove(file_);
        if (c.damagePages) {
            ASSERT_TRUE(PlayerPrefs::Open(file_));
            // Fifty values of 200 bytes make about 10,000 bytes, more than two pages of 4096, so
            // the table has real content to damage.
            for (int i = 0; i < 50; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
            PlayerPrefs::Close();
            // Opening for both reading and writing keeps the existing content; output alone would
            // truncate the file. The stream closes at the end of this block, so the damage is on
            // disk before the file is read back.
            std::fstream out(file_, std::ios::in | std::ios::out | std::ios::binary);
            out.seekp(4096);  // the table's first page follows the header page
            out << std::string(4096, '\xAB');
        } else {
            std::ofstream(file_, std::ios::binary) << "These are not the bytes of a database file, not at all.";
        }
        // Taken before Open, which moves the file away; the set-aside copy must match it byte for
        // byte.
        const std::string before = ReadFile(file_);

        // The capture has to exist before Open, or it would miss the error logged there.
        LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_TRUE(log.Contains("unreadable", LogLevel::Error));
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

        std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), before);

        // The replacement must be a real file and not a store in memory, so the value has to
        // survive a reopening.
        PlayerPrefs::SetInt("fresh", 3);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);
    }
}

TEST_F(PlayerPrefsTest, FolderThatCannotHoldTheFileFallsBackToMemory) {
    PlayerPrefs::Close();
    // A regular file can't act as a folder, so the path below it can't be created whatever rights
    // the test runs with.
    std::ofstream(dir_ / "plain-file") << "x";
    LogCapture log;
    // False means that nothing will be kept on disk, not that the store is unusable: the write and
    // read below still work.
    EXPECT_FALSE(PlayerPrefs::Open(dir_ / "plain-file" / "prefs.sqlite"));
    EXPECT_TRUE(log.Contains("in memory", LogLevel::Error));
    EXPECT_TRUE(PlayerPrefs::SetString("k", "v"));
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

TEST_F(PlayerPrefsTest, OpensOnFirstUseInTheDataFolder) {
    // With the fixture's store closed, the next use has to open one by itself, now at the default
    // path.
    PlayerPrefs::Close();
    Application::SetPersistentDataPath((dir_ / "data").string());
    EXPECT_EQ(PlayerPrefs::DefaultPath(), dir_ / "data" / "prefs.sqlite");
    // The "data" folder doesn't exist yet, so this write must create both the folder and the file.
    PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.sqlite"));
    PlayerPrefs::Close();
    // This read comes after a Close and opens the same file again without a call to Open.
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

// An engine reset is a fresh run: what the last one wrote stays in its file, and the next use opens
// the store of the data folder in force.
TEST_F(PlayerPrefsTest, AnEngineResetLeavesTheStoreOfTheLastRunBehind) {
    PlayerPrefs::SetInt("k", 1);
    Engine::Reset();
    Application::SetPersistentDataPath((dir_ / "next").string());
    // Even a read opens the store, which is why the file in "next" exists after it. The key is
    // missing because this store is new.
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_TRUE(fs::exists(dir_ / "next" / "prefs.sqlite"));
    // Returns to the fixture's file by its explicit path, where the value written before the reset
    // must still be.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    Engine::Reset();
}

// A child process writes and is killed the moment SetString has returned; the write must be there.
TEST_F(PlayerPrefsTest, WriteThatReturnedSurvivesTheProcessBeingKilled) {
    PlayerPrefs::SetString("last", "old value");
    PlayerPrefs::Close();  // a connection must not cross fork()

    // The pipe tells the parent when the child's write has returned, so the kill can't come too
    // early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must not leave this branch, or a second copy of the test runner would carry on. It
    // exits through _exit or waits to be killed, so its store doesn't get an orderly Close.
    if (child == 0) {
        close(ready[0]);
        char byte = PlayerPrefs::Open(file_) && PlayerPrefs::SetString("last", "new value") ? '1' : '0';
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        for (;;) pause();
    }
    // The parent gives up its write end so that a child dying early ends the read with 0 bytes
    // instead of leaving it blocked.
    close(ready[1]);
    char byte = 0;
    ssize_t got;
    // A signal can interrupt the read before data arrives; that is not a failure, so it is tried
    // again.
    do got = read(ready[0], &byte, 1);
    while (got < 0 && errno == EINTR);
    kill(child, SIGKILL);
    int status = 0;
    // Reaping makes sure the child is gone before the file is opened again. The checks on its
    // report come afterwards, so a failed one leaves no child running.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    ASSERT_EQ(got, 1);
    ASSERT_EQ(byte, '1');
    // Ending by signal shows that the child was still waiting when killed and had not left through
    // _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetString("last"), "new value");
}

}  // namespace
