#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

// Moves its object with the pointer, one screen pixel per world unit.
class Draggable : public engine::Behaviour, public engine::IDragHandler {
public:
    Draggable() = default;
    Draggable(const Draggable& other) : Behaviour(other) {}
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _transform;
};
