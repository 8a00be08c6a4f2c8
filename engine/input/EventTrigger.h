/*
 * Turns the calls of the UI's event interfaces into one call to Raise, each with the id of its
 * event, so that listeners can be attached to an object as data. The entries pair an event type
 * with a callback and live in one vector, which callers edit through triggers() or extend through
 * On(). Pointer, selection and submit events all reach listeners through the same BaseEventData&
 * signature.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace engine {

// The values are spelled out, so adding or moving a name leaves the numbers of the others as they
// are.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// Raises the events of its entries for the pointer and selection events its object receives.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    using TriggerEvent = Event<BaseEventData&>;
    struct Entry {
        // An entry whose type is not set listens for clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    // Hands out the vector itself, so growing or erasing it can move the entries. Do not keep a
    // reference to an entry or its callback across such a change.
    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }
    // The entry for an event type, added when missing.
    TriggerEvent& On(EventTriggerType id);

    // The pointer data is passed on as its base class. A listener that needs the position or the
    // button has to cast it back to PointerEventData.
    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Raise(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Raise(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Raise(EventTriggerType::Scroll, e); }
    // From here on the events carry plain BaseEventData, so a listener shared with pointer events
    // cannot count on finding pointer data.
    void OnUpdateSelected(BaseEventData& e) override { Raise(EventTriggerType::UpdateSelected, e); }
    void OnSelect(BaseEventData& e) override { Raise(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Raise(EventTriggerType::Deselect, e); }
    void OnSubmit(BaseEventData& e) override { Raise(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Raise(EventTriggerType::Cancel, e); }

private:
    // Every handler above ends here. The data comes by non-const reference, so a Use() called on
    // it marks the caller's own object, not a copy.
    void Raise(EventTriggerType id, BaseEventData& data);

    std::vector<Entry> triggers_;
};

}  // namespace engine
