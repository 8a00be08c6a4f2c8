#include "engine/runtime/Log.h"
#include "engine/sdk/ScriptedProtectedStorage.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(ProtectedStorageTest, ValuesSurviveInAFileOnlyTheOwnerCanRead) {
    const std::filesystem::path folder = engine::testing::FreshFolder("protected");
    const std::filesystem::path file = folder / "secrets" / "store.json";
    {
        engine::sdk::ScriptedProtectedStorage store;
        store.UseFile(file);
        EXPECT_FALSE(store.Get("Password").has_value());
        EXPECT_TRUE(store.Set("Password", "pw-1"));
        EXPECT_TRUE(store.Set("Other", "x"));
        store.Delete("Other");
    }
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    engine::sdk::ScriptedProtectedStorage reopened;
    reopened.UseFile(file);
    EXPECT_EQ(reopened.Get("Password"), "pw-1");
    EXPECT_FALSE(reopened.Get("Other").has_value());

    // A damaged file fails no start: its backup serves.
    std::ofstream(file, std::ios::trunc) << "{not json";
    engine::sdk::ScriptedProtectedStorage damaged;
    damaged.UseFile(file);
    EXPECT_EQ(damaged.Get("Password"), "pw-1");
    std::filesystem::remove_all(folder);
}

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
}

// A store left readable by others (a copy, an older build, a wide umask) is made the owner's alone
// before it is read; a shared folder, which cannot be, is refused: nothing read from it, nothing
// written to it. No value ever reaches the log.
TEST(ProtectedStorageTest, AStoreOthersCouldReadIsMadeTheOwnersAloneOrRefused) {
    struct Case {
        const char* name;
        unsigned folderMode, fileMode, backupMode;
        bool refused;
    };
    const Case cases[] = {
        {"a folder others may list", 0755, 0600, 0600, false}, {"a file others may read", 0700, 0644, 0600, false},
        {"a backup others may read", 0700, 0600, 0664, false}, {"everything open", 0777, 0666, 0666, false},
        {"a shared folder", 01777, 0600, 0600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = engine::testing::FreshFolder("protected-modes") / "data";
        const std::filesystem::path file = folder / "protected-storage.json";
        {
            engine::sdk::ScriptedProtectedStorage store;
            ASSERT_EQ(store.UseFile(file), "");
            ASSERT_TRUE(store.Set("Password", "pw-secret-1"));
        }
        ASSERT_EQ(ModeOf(folder), 0700u) << "a folder the store makes is the owner's";
        ::chmod(file.c_str(), c.fileMode);
        ::chmod((file.string() + ".backup").c_str(), c.backupMode);
        ::chmod(folder.c_str(), c.folderMode);

        engine::LogCapture log;
        engine::sdk::ScriptedProtectedStorage reopened;
        const std::string why = reopened.UseFile(file);
        if (c.refused) {
            EXPECT_NE(why.find(folder.string()), std::string::npos) << why;
            EXPECT_FALSE(reopened.Get("Password").has_value());
            EXPECT_FALSE(reopened.Set("Password", "pw-secret-2"));
            EXPECT_EQ(ModeOf(folder), c.folderMode);
            std::ifstream kept(file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), R"({"Password":"pw-secret-1"})");
        } else {
            EXPECT_EQ(why, "");
            EXPECT_EQ(reopened.Get("Password"), "pw-secret-1");
            EXPECT_EQ(ModeOf(folder), 0700u);
            EXPECT_EQ(ModeOf(file), 0600u);
            EXPECT_EQ(ModeOf(file.string() + ".backup"), 0600u);
        }
        EXPECT_FALSE(log.Contains("pw-secret"));
        ::chmod(folder.c_str(), 0700);
        std::filesystem::remove_all(folder.parent_path());
    }
}

std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
    return names;
}

// Whichever way the file is damaged, the values come back from the backup, the damaged file is kept
// aside for a look, and the store is whole again for the next start.
TEST(ProtectedStorageTest, ADamagedFileIsSetAsideAndItsBackupServes) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const auto overwrite = [](std::string text) {
        return [text](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << text; };
    };
    const Case cases[] = {
        {"truncated", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 7); }},
        {"emptied", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
        {"garbage", overwrite("\x01\x02 not a store")},
        {"not an object", overwrite(R"(["Account", "a-1"])")},
        {"wrong types", overwrite(R"({"Account": 5, "Password": {"p": "w"}})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = engine::testing::FreshFolder("protected-damaged");
        const std::filesystem::path file = folder / "store.json";
        {
            engine::sdk::ScriptedProtectedStorage store;
            store.UseFile(file);
            ASSERT_TRUE(store.Set("Account", "a-1"));
            ASSERT_TRUE(store.Set("Password", "pw-1"));
        }
        c.damage(file);

        engine::sdk::ScriptedProtectedStorage reopened;
        reopened.UseFile(file);
        EXPECT_EQ(reopened.Get("Account"), "a-1");
        EXPECT_EQ(reopened.Get("Password"), "pw-1");
        EXPECT_EQ(FilesStartingWith(folder, "store.json.corrupt-").size(), 1u);
        // Rewritten whole, so a start after this one reads the file itself.
        std::filesystem::remove(file.string() + ".backup");
        engine::sdk::ScriptedProtectedStorage again;
        again.UseFile(file);
        EXPECT_EQ(again.Get("Password"), "pw-1");
        std::filesystem::remove_all(folder);
    }
}

// With the backup damaged too, what can still be read stays, and nothing of the file is lost by
// the next write: it was set aside first.
TEST(ProtectedStorageTest, WithNoReadableBackupTheReadableValuesStay) {
    const std::filesystem::path folder = engine::testing::FreshFolder("protected-no-backup");
    const std::filesystem::path file = folder / "store.json";
    std::ofstream(file) << R"({"Account": "a-1", "Password": 7})";
    std::ofstream(file.string() + ".backup") << "{\"Acc";
    engine::sdk::ScriptedProtectedStorage store;
    store.UseFile(file);
    EXPECT_EQ(store.Get("Account"), "a-1");
    EXPECT_FALSE(store.Get("Password").has_value());
    EXPECT_TRUE(store.Set("Password", "pw-2"));
    const std::vector<std::string> aside = FilesStartingWith(folder, "store.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(folder / aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), R"({"Account": "a-1", "Password": 7})");
    std::filesystem::remove_all(folder);
}

// The secrets are never written through a link planted at the store's temporary path: the link
// goes, what it named keeps its contents, and the store is written in its place.
TEST(ProtectedStorageTest, ALinkAtTheTemporaryPathIsNotWrittenThrough) {
    const std::filesystem::path folder = engine::testing::FreshFolder("protected-link");
    const std::filesystem::path file = folder / "store.json";
    const std::filesystem::path target = folder / "elsewhere.txt";
    std::ofstream(target) << "untouched";
    std::filesystem::create_symlink(target, file.string() + ".tmp");
    engine::sdk::ScriptedProtectedStorage store;
    store.UseFile(file);
    EXPECT_TRUE(store.Set("Password", "pw-1"));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    engine::sdk::ScriptedProtectedStorage reopened;
    reopened.UseFile(file);
    EXPECT_EQ(reopened.Get("Password"), "pw-1");
    std::filesystem::remove_all(folder);
}

}  // namespace
