/*
 * Keeps a list of callbacks keyed by event type: On finds or creates the entry to attach listeners
 * to, and Raise invokes the entries that match.
 */
#include "engine/input/EventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Returns the first entry with this id, so repeated calls share one callback; an empty entry is
// appended if there is none.
EventTrigger::TriggerEvent& EventTrigger::On(EventTriggerType id) {
    for (Entry& entry : triggers_)
        if (entry.eventID == id) return entry.callback;
    triggers_.push_back({id, {}});
    return triggers_.back().callback;
}

// Does not stop at the first match, so several entries with one id all fire, in list order.
void EventTrigger::Raise(EventTriggerType id, BaseEventData& data) {
    // By index: a listener may add entries while the event is raised.
    for (size_t i = 0; i < triggers_.size(); ++i)
        if (triggers_[i].eventID == id) triggers_[i].callback.Invoke(data);
}

}  // namespace engine

ENGINE_ENUM(engine::EventTriggerType, "engine.EventTriggerType",
            {{0, "PointerEnter"},
             {1, "PointerExit"},
             {2, "PointerDown"},
             {3, "PointerUp"},
             {4, "PointerClick"},
             {5, "Drag"},
             {6, "Drop"},
             {7, "Scroll"},
             {8, "UpdateSelected"},
             {9, "Select"},
             {10, "Deselect"},
             {11, "Move"},
             {12, "InitializePotentialDrag"},
             {13, "BeginDrag"},
             {14, "EndDrag"},
             {15, "Submit"},
             {16, "Cancel"}});
ENGINE_TYPE(engine::EventTrigger, "engine.EventTrigger") { type.Base<engine::UIBehaviour>(); }
