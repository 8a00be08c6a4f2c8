/*
 * Reports a text label's preferred size to the layout setters, without applying the object's local
 * scale.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/layout/ILayoutComponent.h"

namespace Korvane {

// A label's rendered text size.
class TMPLayoutItem : public ILayoutComponent {
public:
    engine::Ref<engine::Text> tmp;

    float GetHeight() override { return tmp ? tmp->preferredHeight() : 0; }
    float GetWidth() override { return tmp ? tmp->preferredWidth() : 0; }

protected:
    void Awake() override {
        // A label assigned beforehand wins over the one on this object.
        if (!tmp) tmp = GetComponent<engine::Text>();
    }
};

}  // namespace Korvane
