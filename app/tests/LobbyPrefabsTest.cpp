#include "app/tests/LobbyLayoutChecks.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tests/EngineTestSupport.h"
#include "ui/core/PanelManager.h"
#include "ui/core/ResourcePrefabs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

class LobbyPrefabsTest : public enginetest::EngineFixture {};

// Whether every component the layout names is linked into this program; the layouts of the
// lobby features above the app are checked by those features' own tests.
bool NamesOnlyLinkedTypes(const nlohmann::json& object) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
        if (!engine::TypeRegistry::Find(component.at("type").get<std::string>())) return false;
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
        if (!NamesOnlyLinkedTypes(child)) return false;
    return true;
}

TEST_F(LobbyPrefabsTest, EveryLobbyLayoutLoadsAndEachButtonReachesAHandlerOfThatName) {
    int layouts = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::Resources::Root() / "prefabs/LobbyPanels")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        std::ifstream in(file.path());
        const nlohmann::json layout = nlohmann::json::parse(in);
        if (!NamesOnlyLinkedTypes(layout.at("root"))) continue;
        std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/" + name);
        ASSERT_TRUE(prefab);
        ++layouts;
        lobbytest::ExpectEachButtonReachesAHandlerOfThatName(*prefab);
    }
    EXPECT_GE(layouts, 8);
}

// The built-in loader finds a panel's template by its name in the registry.
TEST_F(LobbyPrefabsTest, EveryRegisteredPanelHasATemplateOfItsName) {
    PanelManager::Instance().ExInitialize();
    for (int32_t value = 0; value <= static_cast<int32_t>(PanelType::Streaming); ++value) {
        const SinglePanel* entry = PanelManager::Instance().Entry(static_cast<PanelType>(value));
        if (!entry) continue;
        SCOPED_TRACE(entry->Request.assetName);
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::Root() / "prefabs/LobbyPanels" /
                                                     (entry->Request.assetName + ".json")));
    }
}

}  // namespace
