#pragma once

#include "bingo/common/ButtonMessage.h"
#include "engine/input/EventHandlers.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

#include <string>

namespace Korvane::Bingo::Common {

// The mesh button's handlers on a screen-space image: the image's material shows the pressed
// look by its texture offset, a release over it clicks, a long press reports itself, and the
// click goes to its controller object as "ButtonClicked" with its message. It knows nothing of
// the buy-extra-ball delay or the auto-play menu.
class UGUIButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerExitHandler {
public:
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

    UGUIButton() = default;
    UGUIButton(const UGUIButton& other);

    // The pointer's press, release, release over the image and leaving it.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void OnMouseDown();
    void OnMouseUp();
    void OnMouseUpAsButton();
    void OnMouseExit();
    void Click();
    void ReTiggerMouseDown();

    // Where the button's messages go: buttonController, else the parent.
    engine::GameObject* ControllerObject() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SetLook(engine::Vector2 offset);
    void ReleaseOver();
    // A release over the image raises both the release and the release over it; the press
    // clicks once.
    bool releasedSincePress_ = true;
};

}  // namespace Korvane::Bingo::Common
