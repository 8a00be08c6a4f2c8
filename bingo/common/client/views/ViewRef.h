#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Client {

// A view found on a scene object through the interface the flow drives it by. It reads null once
// the component is destroyed, so a state never calls a released view.
template <class I>
class ViewRef {
public:
    ViewRef() = default;

    // The first component of the object that implements I, or none.
    static ViewRef On(const engine::GameObject* object) {
        ViewRef view;
        if (!object) return view;
        for (size_t i = 0; i < object->componentCount(); ++i) {
            engine::Component* component = object->GetComponentAt(i);
            if (auto* typed = dynamic_cast<I*>(component)) {
                view.component_ = component;
                view.view_ = typed;
                break;
            }
        }
        return view;
    }

    I* Get() const { return component_ ? view_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    engine::Component* component() const { return component_.Get(); }

private:
    engine::Ref<engine::Component> component_;
    I* view_ = nullptr;
};

}  // namespace Korvane::Bingo::Client
