/*
 * Moves its object along with the pointer by adding each drag event's delta to the position.
 */
#include "ui/widgets/Draggable.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Draggable, "Draggable") { type.Base<engine::Behaviour>(); }

// Stays null on an object without a RectTransform, and OnDrag then does nothing.
void Draggable::Start() { _transform = dynamic_cast<engine::RectTransform*>(transform()); }

void Draggable::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* rect = _transform.Get();
    if (!rect) return;
    const engine::Vector2 delta = eventData.delta();
    rect->SetPosition(rect->position() + engine::Vector3(delta.x, delta.y, 0));
}
