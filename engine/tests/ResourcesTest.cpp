/*
 * Checks that resources are found under a root folder by relative name, and that names or links
 * leading out of it are refused with a logged error. The fixture writes real files into a new
 * folder, points the static root at its "resources" subfolder and leaves a secret file beside it,
 * so a lookup that escapes would find something. Text and pictures go through the same path rules
 * but differ in which files they accept.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include "engine/tests/TestFolders.h"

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

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FreshFolder("resources");
        root_ = dir_ / "resources";
        Write("secret.txt", "outside");  // beside the root: an escaping path would reach it
        Write("resources/notes.txt", "notes");
        Write("resources/MiniGame/Table.json", "{\"a\":1}");
        // The length is passed because the content starts with a zero byte, which would otherwise
        // end the string at once.
        Write("resources/blob.bytes", std::string("\0\1\2", 3));
        Write("resources/README", "no extension");
        Write("resources/both.txt", "txt wins");
        Write("resources/both.json", "json loses");
        fs::create_directories(root_ / "Folder");
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        // The root is static, so it goes back to the default before the folder it points to is
        // removed.
        Resources::SetRoot({});
        fs::remove_all(dir_);
    }
    // Makes the parent folders as needed and writes in binary, so bytes arrive unchanged. The
    // temporary stream closes at the end of its statement, so the file is complete before a test
    // reads it.
    void Write(const std::string& relative, const std::string& content) {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << content;
    }
    fs::path dir_;
    fs::path root_;
};

TEST_F(ResourcesTest, FindsTextByNameWithOrWithoutExtension) {
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    // A name without an extension matches .txt before .json. Upper and lower case count, and a
    // folder is not a text, so "minigame/table" and "Folder" give nothing.
    for (const Case& c :
         {Case{"notes", "notes"}, Case{"notes.txt", "notes"}, Case{"MiniGame/Table", "{\"a\":1}"},
          Case{"MiniGame/Table.json", "{\"a\":1}"}, Case{"blob", std::string("\0\1\2", 3)},
          Case{"README", "no extension"}, Case{"both", "txt wins"}, Case{"./notes", "notes"},
          Case{"missing", std::nullopt}, Case{"Folder", std::nullopt}, Case{"minigame/table", std::nullopt}}) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
    // The paths are std::string because one holds a zero byte: as a C string it would end at
    // "notes" and find a real file. The secret's full path does exist, so an empty result there
    // comes from the refusal.
    for (const std::string& path :
         std::vector<std::string>{"../secret", "../secret.txt", "MiniGame/../../secret", "..\\secret", "/etc/hostname",
                                  (dir_ / "secret.txt").string(), "C:/secret", "", std::string("notes\0x", 7)}) {
        // A new capture for each path, so the error of an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(log.Contains("refused", LogLevel::Error)) << path;
    }
}

TEST_F(ResourcesTest, SymbolicLinksMayNotLeadOutOfTheRoot) {
    // These names look harmless as text; the way out shows only once the links are resolved. With
    // "up" leading to dir_, "up/secret" is the file beside the root.
    fs::create_symlink(dir_ / "secret.txt", root_ / "leak.txt");
    fs::create_directory_symlink(dir_, root_ / "up");
    fs::create_symlink(root_ / "notes.txt", root_ / "alias.txt");
    for (const char* path : {"leak", "up/secret"}) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(log.Contains("resolves outside the resources folder", LogLevel::Error)) << path;
    }
    EXPECT_EQ(Resources::LoadText("alias"), "notes") << "a link that stays inside is followed";
    // Resolves to dir_/resources/notes.txt. What counts is where the path ends, not the folders it
    // passes through.
    EXPECT_EQ(Resources::LoadText("up/resources/notes"), "notes") << "so is one that comes back in";

    // The root has to be resolved as well before the two are compared, or every file in the real
    // folder would seem to lie outside it.
    const fs::path linkedRoot = dir_ / "linked-root";
    fs::create_directory_symlink(root_, linkedRoot);
    Resources::SetRoot(linkedRoot);
    EXPECT_EQ(Resources::LoadText("notes"), "notes") << "the root itself may be a link";
}

// Builds just the first 33 bytes of a PNG, with no pixel data: 16 fixed bytes, width and height
// with the highest byte first, then 9 more. A width of 40 becomes 0, 0, 0, 40. The explicit
// lengths keep the zero bytes in the literals.
std::string Png(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(v >> shift));
    png.append("\x08\x06\0\0\0\x12\x34\x56\x78", 9);
    return png;
}

TEST_F(ResourcesTest, LoadsPicturesByNameAndRefusesWhatIsNoImage) {
    Write("resources/images/items/item_1.png", Png(40, 30));
    // The extension fits but the content does not, so the type has to be judged by the bytes.
    Write("resources/images/items/item_2.jpg", "not a jpeg at all");
    Write("resources/images/notes.txt", "a text is no picture");
    std::shared_ptr<Texture2D> icon = Resources::LoadTexture("images/items/item_1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 40);
    EXPECT_EQ(icon->height(), 30);
    EXPECT_EQ(icon->name, "item_1");
    {
        LogCapture log;
        EXPECT_EQ(Resources::LoadTexture("images/items/item_2"), nullptr);
        EXPECT_TRUE(log.Contains("is not a PNG or JPEG image", LogLevel::Error));
    }
    EXPECT_EQ(Resources::LoadTexture("images/notes"), nullptr);
    EXPECT_EQ(Resources::LoadTexture("images/items/item_9"), nullptr);
    LogCapture log;
    // This path would come back to an existing picture. Unlike a link that returns, a name with a
    // leading ".." is refused as written.
    EXPECT_EQ(Resources::LoadTexture("../resources/images/items/item_1"), nullptr);
    EXPECT_TRUE(log.Contains("refused", LogLevel::Error));
}

TEST_F(ResourcesTest, DefaultRootIsTheContentResourcesFolder) {
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), Settings::ContentDir() / "resources");
    // Reads from the real content folder, so that folder must hold a text named "version" with
    // exactly this content.
    EXPECT_EQ(Resources::LoadText("version"), "1.0.0");
}

}  // namespace
