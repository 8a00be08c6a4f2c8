#include "app/lobby/ButtonMessage.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "ui/core/ResourcePrefabs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

namespace {

class LobbyPrefabsTest : public enginetest::EngineFixture {};

// A layout that loads but whose button names a handler its receiver lacks fails only when tapped.
TEST_F(LobbyPrefabsTest, EveryLobbyLayoutLoadsAndEachButtonReachesAHandlerOfThatName) {
    int layouts = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::Resources::Root() / "prefabs/LobbyPanels")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/" + name);
        ASSERT_TRUE(prefab);
        ++layouts;
        for (ButtonMessage* button : prefab->GetComponentsInChildren<ButtonMessage>(true)) {
            SCOPED_TRACE(button->gameObject()->name() + " -> " + button->MethodName);
            engine::GameObject* receiver = button->Receiver ? button->Receiver.Get() : button->gameObject();
            bool found = false;
            for (engine::Component* component : receiver->GetComponents<engine::Component>()) {
                const engine::TypeInfo* type = engine::TypeRegistry::Of(std::type_index(typeid(*component)));
                found = found || (type && !type->FindMethods(button->MethodName).empty());
            }
            EXPECT_TRUE(found);
        }
    }
    EXPECT_GE(layouts, 8);
}

// Dialogs, masks and panels live on the app root: it is a canvas of its own, drawn and hit above
// every stage, or nothing on it could be tapped.
TEST_F(LobbyPrefabsTest, TheAppRootIsACanvasAboveTheStages) {
    std::shared_ptr<engine::GameObject> root = ResourcePrefabs::Load("prefabs/MainCanvas/MainCanvas");
    ASSERT_TRUE(root);
    const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder(), 0);
}

}  // namespace
