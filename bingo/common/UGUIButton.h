#pragma once

#include "bingo/common/PressHoldButton.h"
#include "engine/input/EventHandlers.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Bingo::Common {

// The mesh button's handlers on a screen-space image: the image's material shows the pressed
// look by its texture offset, a release over it clicks, a long press reports itself, and the
// click goes to its controller object as "ButtonClicked" with its message. It knows nothing of
// the buy-extra-ball delay or the auto-play menu.
class UGUIButton : public PressHoldButton,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerExitHandler {
public:
    UGUIButton() = default;
    UGUIButton(const UGUIButton& other) = default;

    // The pointer's press, release, release over the image and leaving it.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void SetLook(engine::Vector2 offset) override;
};

}  // namespace Korvane::Bingo::Common
