#pragma once

#include "app/bridge/GameBridge.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace slottest {

// The binding map of a test game scene; `extra` adds <BindMap> entries.
inline std::string SceneMap(const std::string& extra = {}) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<InjectMap>
  <BindMaps>
    <BindMap><bind>ZentIoC.IParsable</bind><to>XMLParser</to></BindMap>
    <BindMap><bind>ZentIoC.ILogger</bind><to>ConsoleLogger</to></BindMap>
    <BindMap><bind>IListener</bind><to>Listener</to></BindMap>
)" + extra +
           R"(  </BindMaps>
  <PrimitiveMaps>
    <PrimitiveMap><fieldPath>LoggerFilters.level</fieldPath><fieldValue>1</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>LoggerFilters.logPattern</fieldPath><fieldValue>[%class] %msg</fieldValue></PrimitiveMap>
  </PrimitiveMaps>
  <PrimitiveArrayMaps>
    <PrimitiveArrayMap><fieldPath>LoggerFilters.classFilters</fieldPath><fieldValue/></PrimitiveArrayMap>
  </PrimitiveArrayMaps>
</InjectMap>)";
}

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
