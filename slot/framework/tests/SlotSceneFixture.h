#pragma once

#include "app/bridge/GameBridge.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/tests/SceneMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace slottest {

// A game scene object holding the binding map, on the manual engine clock; the container, the
// bridge and the scene go at the end of each test.
class SlotSceneFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = engine::GameObject::Create("SlotScene");
        scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(SceneMap(Bindings()))};
    }
    void TearDown() override {
        GameBridge::Instance()->OnRelease();
        if (scene) Injector::Release();  // with no scene there is no map to make a container from
        GameBridge::SlotProviderFactory() = {};
        EngineFixture::TearDown();
    }
    virtual std::string Bindings() const { return {}; }

    template <class T>
    static std::shared_ptr<T> Shared() {
        return Injector::Get(*engine::TypeRegistry::Of<T>()).template As<T>();
    }

    engine::GameObject* scene = nullptr;
    engine::LogCapture log;
};

}  // namespace slottest
