#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <functional>

// A page shown while something loads.
class WaitingPage : public engine::Behaviour {
public:
    WaitingPage() = default;
    WaitingPage(const WaitingPage& other) : Behaviour(other) {}
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};

// Relays pointer down and up to two plain callbacks.
class UGUI_ButtonEvent : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::function<void()> OnClickDown;
    std::function<void()> OnClickUp;

    UGUI_ButtonEvent() = default;
    UGUI_ButtonEvent(const UGUI_ButtonEvent& other) : Behaviour(other) {}
    void OnPointerDown(engine::PointerEventData&) override {
        if (OnClickDown) OnClickDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (OnClickUp) OnClickUp();
    }
};

// Draws nothing but takes touches: an invisible blocker or hit area.
class UGUI_EmptyRaycastTarget : public engine::MaskableGraphic {
public:
    UGUI_EmptyRaycastTarget() = default;
    UGUI_EmptyRaycastTarget(const UGUI_EmptyRaycastTarget& other) = default;
};

// Puts the top bar back at its starting place, or shifts it for the second scene of a game.
class UITopController : public engine::Behaviour {
public:
    engine::Vector3 m_OriPosition;

    UITopController() = default;
    UITopController(const UITopController& other) : Behaviour(other) {}
    void ResetPosition();
    void SetScene(int32_t iScene);

protected:
    void Start() override;
};

// The frame-rate label: the average over each half second, with two decimals, coloured by speed.
class FPS : public engine::Behaviour {
public:
    float updateInterval = 0.5f;

    FPS() = default;
    FPS(const FPS& other) : Behaviour(other), updateInterval(other.updateInterval) {}

protected:
    void Start() override;
    void Update() override;

private:
    float accum = 0;
    int32_t frames = 0;
    float timeleft = 0;
    engine::Ref<engine::Text> label;
};

// Widens an orthographic camera so a design of GameWidth × GameHeight fits a narrower screen.
class AutoRectifyScreen : public engine::Behaviour {
public:
    float GameWidth = 0;
    float GameHeight = 0;

    AutoRectifyScreen() = default;
    AutoRectifyScreen(const AutoRectifyScreen& other) : Behaviour(other), GameWidth(other.GameWidth), GameHeight(other.GameHeight) {}

protected:
    void Awake() override;
};
