#pragma once

#include "app/lobby/ButtonMessage.h"
#include "core/routine/CoroutineV2.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/core/PanelManager.h"

#include <gtest/gtest.h>

#include <sstream>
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
// as its own kind and that a console player sees it, then taps its close button from the console
// and checks that the entry is free again. A panel without a close of its own (`hasClose` false)
// has no close button, and the panel manager closes it.
inline void ExpectPanelOpensFromItsTemplateAndCloses(PanelType type, engine::GameObject* parent, bool hasClose = true) {
    const std::string name(PanelTypeName(type));
    SCOPED_TRACE(name);
    std::ostringstream console;
    engine::ConsolePresenter presenter(console);
    PanelManager& manager = PanelManager::Instance();
    ASSERT_NE(manager.Entry(type), nullptr);
    CoroutineV2::StartCoroutine(manager.AddObject(type, parent, PopType::None, engine::ObjectArray{}));
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return manager.Entry(type)->IsLoadDone; }, engine::RunLimit::Frames(100)));
    engine::Engine::RunFrames(1);

    PanelBase* panel = manager.Entry(type)->Panel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type(), type);
    EXPECT_EQ(panel->transform()->parent(), parent->transform());
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    const std::string title = manager.Entry(type)->Request.assetName;
    EXPECT_NE(console.str().find("panel shown: " + title), std::string::npos) << console.str();
    ExpectEachButtonReachesAHandlerOfThatName(*panel->gameObject());

    engine::Transform* close = panel->transform()->Find("CloseBtn");
    engine::Ref<engine::GameObject> shown(panel->gameObject());
    if (hasClose) {
        ASSERT_NE(close, nullptr);
        presenter.Execute("tap " + engine::ConsolePresenter::PathOf(*close->gameObject()));
    } else {
        EXPECT_EQ(close, nullptr);
        manager.RemoveAllPanel();
    }
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(manager.Entry(type)->IsActive);
    EXPECT_FALSE(manager.Entry(type)->Panel);
    EXPECT_NE(console.str().find("panel hidden: " + title), std::string::npos) << console.str();
}

}  // namespace lobbytest
