/*
 * Checks the content shipped with the project instead of code alone: the lobby bundle folders must
 * hold the sprites and templates listed here, and the two game lists must parse to something.
 * Bundles are built in memory from their source folders, so no build step has to run first. A
 * renamed or removed asset makes these tests fail even when no code has changed.
 */
#include "data/bundles/GameConfigFile.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

const std::filesystem::path kContent = Settings::ContentDir();

// The path serves twice, as the folder below bundles/lobby and as the name under which the bundle
// is loaded.
std::shared_ptr<AssetBundle> Lobby(const std::string& path) {
    return AssetBundle::LoadFromMemory(BundleWriter::FromFolder(kContent / "bundles" / "lobby" / path).Build(), path);
}

TEST(ContentTest, TheLobbyBundlesHoldTheAssetsTheirRequestsName) {
    // Sprites and templates are kept apart because an asset is asked for by name and type
    // together.
    struct Case {
        const char* bundle;
        std::vector<std::string> sprites;
        std::vector<std::string> templates;
    };
    const std::vector<Case> cases = {
        {"commonresource/commonresource", {"Icon_Gold"}, {"commonresource"}},
        {"commonresource/items", {"item1", "item2", "item3"}, {}},
        {"avataricon/prefabs/avataricon", {"1", "2", "3", "4", "5", "6", "7", "8"}, {}},
        {"gamesmallicon/prefabs/gamesmallicon", {"3", "5", "6", "7", "9", "11", "3393", "3436"}, {}},
        {"gameicon/prefabs/5", {}, {"5"}},
        {"gameloading/prefabs/11", {"11"}, {}},
        {"gameloading/prefabs/200004", {"200004"}, {}},
        {"variantscommonresource/variantscommonresource.normal", {"BG_Loading"}, {"variantscommonresource.normal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        auto bundle = Lobby(c.bundle);
        // A missing asset does not stop the loop, so one run names all that are absent.
        for (const std::string& name : c.sprites) EXPECT_TRUE(bundle->LoadAsset<Sprite>(name)) << name;
        for (const std::string& name : c.templates) EXPECT_TRUE(bundle->LoadAsset<GameObject>(name)) << name;
        // Unloads each bundle with its assets before the next one is built.
        bundle->Unload(true);
    }
}

TEST(ContentTest, TheGameListsRead) {
    for (const char* file :
         {"storage/slotgames/Android/slotgameconfig.txt", "storage/bingogames/Android/bingogameconfig.txt"}) {
        SCOPED_TRACE(file);
        // A file that cannot be opened simply reads as empty text here, so it shows only through
        // the two checks below.
        std::ifstream in(kContent / file);
        std::map<std::string, AssetBundleDate> table;
        EXPECT_TRUE(GameConfigFile::Read(std::string(std::istreambuf_iterator<char>(in), {}), table));
        EXPECT_FALSE(table.empty());
    }
}

}  // namespace
