/*
 * Lets code react to a press and its release by assigning functions to a component; an event whose
 * function is unset is ignored.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/Behaviour.h"

#include <functional>

// Relays pointer down and up to two plain callbacks.
class UGUI_ButtonEvent : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    std::function<void()> OnClickDown;
    std::function<void()> OnClickUp;

    UGUI_ButtonEvent() = default;
    // Copies the Behaviour part alone, so a copied component starts with both callbacks empty.
    UGUI_ButtonEvent(const UGUI_ButtonEvent& other) : Behaviour(other) {}
    void OnPointerDown(engine::PointerEventData&) override {
        if (OnClickDown) OnClickDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (OnClickUp) OnClickUp();
    }
};
