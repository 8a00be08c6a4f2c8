#pragma once

#include "bingo/common/PressHoldButton.h"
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
class SymbolButton : public PressHoldButton {
public:
    engine::Delegate<void()> OnClick;
    std::shared_ptr<engine::Texture2D> ButtonAutoPlay;
    std::shared_ptr<engine::Texture2D> ButtonStop;
    bool EnablePress = true;
    float PressTime = 0.5f;
    float ExtraEnableTime = 0.0f;
    // The auto-play settings' object, for the scene; the button reads nothing of it.
    engine::Ref<engine::GameObject> AutoSettingManager;

    SymbolButton() = default;
    SymbolButton(const SymbolButton& other);

    // The auto-play button opens the auto-play menu, the stop button ends auto-play; the others
    // click as every button does.
    void Click() override;

    void SetStopButton();
    void SetButtonTexture(const std::string& textureName);
    // The game states switch what the play and auto-play buttons report, and their long press.
    void SetButtonMessage(ButtonMessage value) { message = value; }
    void SetIsUsingLongPress(bool value) { IsUsingLongPress = value; }

protected:
    void Awake() override { SetUp(); }
    void Update() override;
    virtual void SetUp();
    // The look on the renderer's material; the buy-extra-ball button keeps its pressed look until
    // it enables itself again.
    void SetLook(engine::Vector2 offset) override;
    void ShowPress() override;
    bool keepsPressedLook() const override { return IsBuyExtraBall(); }

    void SetFace(const std::shared_ptr<engine::Texture2D>& face);
    void PostButtonCode(int32_t code);
    // A pop-up button's click that leaves its menu as it is.
    void ClickWithoutCloseMenu();

private:
    bool IsBuyExtraBall() const { return message == ButtonMessage::BuyExtraBall; }
    // The hardware input named after the message presses and releases the button.
    void HardwareKey();
};

}  // namespace Korvane::Bingo::Common
