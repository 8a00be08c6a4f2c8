#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Raises onClick for a left click (or a submit) while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ButtonClickedEvent = Event<>;

    ButtonClickedEvent& onClick() { return onClick_; }
    const ButtonClickedEvent& onClick() const { return onClick_; }
    void SetOnClick(const ButtonClickedEvent& value) { onClick_ = value; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    // Raises onClick unless inactive or not interactable.
    void Press();

private:
    ButtonClickedEvent onClick_;
};

}  // namespace engine
