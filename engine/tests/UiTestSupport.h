/*
 * Builds a small UI scene for a test and gives it helpers that hang further objects below a chosen
 * parent. SetUp has to run before root() is used, because the canvas pointer is null until then.
 * Tests pass root(), or a rect placed earlier, as the parent of the next object.
 */
#pragma once

#include "EngineTestSupport.h"

#include "engine/device/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// An 800 x 600 screen, a root canvas covering it and an event system; UI objects are placed by
// anchored position and size (centre anchors and pivot unless told otherwise).
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Input and Screen are reached through static calls, so both are set here and reset again
        // in TearDown to keep one test's state out of the next.
        engine::Input::Reset();
        engine::Screen::SetResolution(800, 600);
        canvasObject = engine::GameObject::Create("Canvas");
        // root() casts the canvas object's transform without a check and relies on this component.
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }

    engine::RectTransform* root() const { return static_cast<engine::RectTransform*>(canvasObject->transform()); }

    static engine::RectTransform* Place(const char* name, engine::Transform* parent, engine::Vector2 position,
                                        engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // The parent is set first, so size and anchored position are applied with it already in
        // place.
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    template <class T>
    static T* PlaceWith(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
        return Place(name, parent, position, size)->gameObject()->AddComponent<T>();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};

}  // namespace enginetest
