#pragma once

#include "app/lobby/ButtonMessage.h"
#include "core/routine/CoroutineV2.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "ui/core/PanelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

namespace lobbytest {

// A layout that loads but whose button names a handler its receiver lacks fails only when tapped.
inline void ExpectEachButtonReachesAHandlerOfThatName(engine::GameObject& layout) {
    for (ButtonMessage* button : layout.GetComponentsInChildren<ButtonMessage>(true)) {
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

// Opens `type` through the panel manager from its template under `parent`, checks that it shows
// as its own kind, then presses its close button and checks that the entry is free again.
inline void ExpectPanelOpensFromItsTemplateAndCloses(PanelType type, engine::GameObject* parent) {
    SCOPED_TRACE(std::string(PanelTypeName(type)));
    PanelManager& manager = PanelManager::Instance();
    SinglePanel* entry = manager.Entry(type);
    ASSERT_NE(entry, nullptr);
    CoroutineV2::StartCoroutine(manager.AddObject(type, parent, PopType::None, engine::ObjectArray{}));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return manager.Entry(type)->IsLoadDone; }, engine::RunLimit::Frames(100)));

    PanelBase* panel = manager.Entry(type)->Panel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type(), type);
    EXPECT_EQ(panel->gameObject()->name(), manager.Entry(type)->Request.assetName + "(Clone)");
    EXPECT_EQ(panel->transform()->parent(), parent->transform());
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    ExpectEachButtonReachesAHandlerOfThatName(*panel->gameObject());

    engine::Transform* close = panel->transform()->Find("CloseBtn");
    ASSERT_NE(close, nullptr);
    engine::Ref<engine::GameObject> shown(panel->gameObject());
    close->GetComponent<engine::Button>()->onClick().Invoke();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(manager.Entry(type)->IsActive);
    EXPECT_FALSE(manager.Entry(type)->Panel);
}

}  // namespace lobbytest
