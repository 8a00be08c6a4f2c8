#pragma once

#include "bingo/common/ButtonMessage.h"
#include "bingo/common/ISymbolButtonHost.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Vector.h"

#include <memory>
#include <string>

namespace Korvane::Bingo::Common {

// A textured mesh button: a touch on its collider shows the pressed look (a texture offset of its
// material), a release over it clicks, a long press reports itself, and the click goes to its
// controller object as "ButtonClicked" with its message.
class SymbolButton : public engine::Behaviour {
public:
    engine::Delegate<void()> OnClick;
    engine::Vector2 normalPos;
    engine::Vector2 mouseDownPos;
    ButtonMessage message = ButtonMessage::OK;
    engine::Ref<engine::Transform> buttonController;
    bool selfPlayAudio = false;
    bool mouseDown = false;
    float mouseDownTime = 0.0f;
    bool longPressed = false;
    static inline float LongPressTime = 1.0f;
    bool downTriggerButton = false;
    std::string buttonName;
    bool IsUsingLongPress = false;
    std::shared_ptr<engine::Texture2D> ButtonAutoPlay;
    std::shared_ptr<engine::Texture2D> ButtonStop;
    bool EnablePress = true;
    float PressTime = 0.5f;
    float ExtraEnableTime = 0.0f;
    // The auto-play settings' object, for the scene; the button reads nothing of it.
    engine::Ref<engine::GameObject> AutoSettingManager;

    SymbolButton() = default;
    SymbolButton(const SymbolButton& other);

    // The title's model and auto-play menu, held weakly so a released one is never called.
    static void SetHost(std::weak_ptr<ISymbolButtonHost> host) { host_ = std::move(host); }
    static std::shared_ptr<ISymbolButtonHost> Host() { return host_.lock(); }

    // The touch events of the button's collider.
    virtual void OnMouseDown();
    virtual void OnMouseUp();
    virtual void OnMouseUpAsButton();
    virtual void OnMouseExit();

    virtual void Click();
    void SetStopButton();
    void SetButtonTexture(const std::string& textureName);
    // The game states switch what the play and auto-play buttons report, and their long press.
    void SetButtonMessage(ButtonMessage value) { message = value; }
    void SetIsUsingLongPress(bool value) { IsUsingLongPress = value; }
    void ReTiggerMouseDown();

    // Where the button's messages go: buttonController, else the parent.
    engine::GameObject* ControllerObject() const;

protected:
    void Awake() override { SetUp(); }
    void Update() override;
    void FixedUpdate() override;
    virtual void SetUp();

    void SetLook(engine::Vector2 offset);
    void NormalLook() { SetLook(normalPos); }
    void PressedLook() { SetLook(mouseDownPos); }
    // The base release-over step, which the base release runs also in subclasses that replace it.
    void BaseReleaseOver();
    static bool heldByLobby();
    void SetFace(const std::shared_ptr<engine::Texture2D>& face);
    void PostButtonCode(int32_t code);
    // A pop-up button's click that leaves its menu as it is.
    void ClickWithoutCloseMenu();

private:
    bool IsBuyExtraBall() const { return message == ButtonMessage::BuyExtraBall; }
    // The hardware input named after the message presses and releases the button.
    void HardwareKey();
    // A touch ending over the button raises both its release and its release-over; the press
    // clicks once, whichever comes first. A release that no press of this button began (a dialog
    // resetting the looks of all its buttons) clicks nothing.
    bool releasedSincePress_ = true;
    static inline std::weak_ptr<ISymbolButtonHost> host_;
};

}  // namespace Korvane::Bingo::Common
