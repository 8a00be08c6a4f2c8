#pragma once

#include "bingo/common/ButtonMessage.h"
#include "bingo/common/ISymbolButtonHost.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

#include <memory>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Korvane::Bingo::Common {

// What the mesh button and the screen-image button share: a press shows the pressed look (a
// texture offset of the button's material), a release over the button clicks once, a hold of
// LongPressTime reports "ButtonLongPressed" and swallows its release's click, and a click goes to
// the controller object as "ButtonClicked" with the message. No press starts while a bill goes
// in, the machine is locked or a lobby panel holds the game. The button finds its own material.
class PressHoldButton : public engine::Behaviour {
public:
    engine::Vector2 normalPos;
    engine::Vector2 mouseDownPos;
    ButtonMessage message = ButtonMessage::OK;
    engine::Ref<engine::Transform> buttonController;
    bool selfPlayAudio = false;
    // The hold ends with the button's click sound, as loud while its clicks are muted; otherwise
    // the sound goes up to the controller (or plays itself under selfPlayAudio).
    bool longPressClicks = false;
    bool mouseDown = false;
    float mouseDownTime = 0.0f;
    bool longPressed = false;
    static inline float LongPressTime = 1.0f;
    bool downTriggerButton = false;
    std::string buttonName;
    bool IsUsingLongPress = false;
    // The button answers the hardware input of its message's name; off where the panel's own key
    // rule stands for the button (a second answer would act twice).
    bool answersKey = true;

    // The title's model and auto-play menu, held weakly so a released one is never called.
    static void SetHost(std::weak_ptr<ISymbolButtonHost> host) { host_ = std::move(host); }
    static std::shared_ptr<ISymbolButtonHost> Host() { return host_.lock(); }

    // The touch events of the button.
    virtual void OnMouseDown();
    virtual void OnMouseUp();
    virtual void OnMouseUpAsButton();
    virtual void OnMouseExit();

    virtual void Click();
    void ReTiggerMouseDown();

    // Where the button's messages go: buttonController, else the parent.
    engine::GameObject* ControllerObject() const;

    // The scene fields and touch methods every such button's type entry names, in their order.
    template <class C>
    static engine::TypeBuilder<C>& DescribeFields(engine::TypeBuilder<C>& type) {
        return type.Field("mouseDownPos", static_cast<engine::Vector2 C::*>(&C::mouseDownPos))
            .Field("message", static_cast<ButtonMessage C::*>(&C::message))
            .Field("buttonController", static_cast<engine::Ref<engine::Transform> C::*>(&C::buttonController))
            .Field("selfPlayAudio", static_cast<bool C::*>(&C::selfPlayAudio))
            .Field("longPressClicks", static_cast<bool C::*>(&C::longPressClicks))
            .Field("downTriggerButton", static_cast<bool C::*>(&C::downTriggerButton))
            .Field("IsUsingLongPress", static_cast<bool C::*>(&C::IsUsingLongPress))
            .Field("answersKey", static_cast<bool C::*>(&C::answersKey));
    }
    template <class C>
    static engine::TypeBuilder<C>& DescribeTouches(engine::TypeBuilder<C>& type) {
        return type.Method("OnMouseDown", static_cast<void (C::*)()>(&C::OnMouseDown))
            .Method("OnMouseUp", static_cast<void (C::*)()>(&C::OnMouseUp))
            .Method("OnMouseUpAsButton", static_cast<void (C::*)()>(&C::OnMouseUpAsButton))
            .Method("OnMouseExit", static_cast<void (C::*)()>(&C::OnMouseExit));
    }

protected:
    PressHoldButton() = default;
    // Copies the scene fields; the press in progress is not copied.
    PressHoldButton(const PressHoldButton& other);

    void FixedUpdate() override;

    // The message's hardware input and the controller, on waking.
    void BindMessage();
    virtual void SetLook(engine::Vector2 offset) = 0;
    void NormalLook() { SetLook(normalPos); }
    void PressedLook() { SetLook(mouseDownPos); }
    // How a press shows itself.
    virtual void ShowPress() { PressedLook(); }
    // A button that keeps its pressed look when released or left (until it re-enables itself).
    virtual bool keepsPressedLook() const { return false; }
    // The base release-over step, which the base release runs also in subclasses that replace it.
    void BaseReleaseOver();
    // What a release over the button does once its press is over: a click, unless the button
    // acts otherwise on a tap.
    virtual void ReleasedOver() { Click(); }
    static bool heldByLobby();
    // Every click's start: false for the release of a long press, which it swallows; otherwise
    // the button's sound plays.
    bool beginClick();
    void sendButtonClicked();

private:
    void releasedLook() {
        if (!keepsPressedLook()) NormalLook();
    }
    // A touch ending over the button raises both its release and its release-over; the press
    // clicks once, whichever comes first. A release that no press of this button began (a dialog
    // resetting the looks of all its buttons) clicks nothing.
    bool releasedSincePress_ = true;
    static inline std::weak_ptr<ISymbolButtonHost> host_;
};

}  // namespace Korvane::Bingo::Common
