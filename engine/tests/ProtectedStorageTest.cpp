#include "engine/sdk/ScriptedProtectedStorage.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

    // A damaged file reads as empty instead of failing the start.
    std::ofstream(file, std::ios::trunc) << "{not json";
    engine::sdk::ScriptedProtectedStorage damaged;
    damaged.UseFile(file);
    EXPECT_FALSE(damaged.Get("Password").has_value());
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
