#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class RectTransform;

// The base of the UI kit's components.
class UIBehaviour : public Behaviour {
public:
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // The object's RectTransform, or null when its transform is a plain one.
    RectTransform* rectTransform() const;

    // Called when the rectangle of this object's RectTransform changed size or place within its
    // parent's rectangle.
    virtual void OnRectTransformDimensionsChange() {}
    // A live component is not destroyed; holders of destroyed ones find out through a Ref.
    virtual bool IsDestroyed() const { return false; }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;
};

}  // namespace engine
