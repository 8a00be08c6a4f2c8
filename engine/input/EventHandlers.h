/*
 * Delivers input events to the components of a game object. Each event is an interface with one
 * method, and a component receives it by inheriting that interface; nothing is registered, since
 * handlers are found by dynamic_cast at the moment of sending. The same private test decides both
 * whether an object can handle an event and which of its components are called. Sending up the
 * hierarchy first picks one object, then runs the ordinary send on it alone.
 */
#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

// Inherited virtually by the event interfaces, so a component that implements several of them
// holds one shared base and converts to it without ambiguity.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// From here on the events carry BaseEventData, so their handlers cannot count on pointer data.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

// Sends an event to the handlers of one object. A component takes events while it is enabled and
// active (a plain component always); an exception from a handler is logged and the others still run.
struct ExecuteEvents {
    template <class H>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (size_t i = 0; i < target->componentCount(); ++i)
            if (Accepts<H>(target->GetComponentAt(i))) return true;
        return false;
    }

    // Calls `call(handler)` on every handler of type H on `target`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        // The handlers are gathered before the first call, so one that adds or removes components
        // cannot upset the index loop.
        std::vector<Ref<Component>> handlers;
        for (size_t i = 0; i < target->componentCount(); ++i)
            if (Accepts<H>(target->GetComponentAt(i))) handlers.emplace_back(target->GetComponentAt(i));
        for (const Ref<Component>& ref : handlers) {
            Component* component = ref.Get();
            if (!Accepts<H>(component)) continue;  // removed or disabled by an earlier handler
            // The cast cannot give null here, because Accepts has just made the same cast on this
            // component.
            if (std::optional<std::string> failure = Contain([&] { call(*dynamic_cast<H*>(component)); }))
                Log::Error("EventSystem", std::string(typeid(*component).name()) + ": " + *failure);
        }
        // Counts the handlers gathered, not those that succeeded: if the first of three disables
        // the second, the first and third run and the result is true, as it is when a handler
        // throws.
        return !handlers.empty();
    }

    // The first object from `root` up that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        // An inactive object or one without a handler is passed over, not a stop: from a label
        // without a click handler inside a button with one, the button is returned.
        for (Transform* at = root ? root->transform() : nullptr; at; at = at->parent())
            if (CanHandle<H>(at->gameObject())) return at->gameObject();
        return nullptr;
    }

    // Sends to the first object from `root` up that handles H; returns it (null when none).
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* handler = GetEventHandler<H>(root);
        // `call` is passed on without std::forward because Execute may invoke it several times.
        // The event goes no further up, whatever the handlers do.
        if (handler) Execute<H>(handler, call);
        return handler;
    }

private:
    template <class H>
    static bool Accepts(const Component* component) {
        // H need not be related to Component; the cast looks across the object's actual class, and
        // a null component is refused first.
        if (!component || !dynamic_cast<const H*>(component)) return false;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        return !behaviour || behaviour->isActiveAndEnabled();
    }
};

}  // namespace engine
