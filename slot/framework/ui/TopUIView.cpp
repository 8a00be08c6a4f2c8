/*
 * Shows or hides the bar by switching its whole game object, and registers both methods by name so
 * that the scene can bind them.
 */
#include "slot/framework/ui/TopUIView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void TopUIView::Show() { gameObject()->SetActive(true); }
void TopUIView::Hide() { gameObject()->SetActive(false); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TopUIView, "Korvane.Slot.TopUIView") {
    using Korvane::Slot::TopUIView;
    type.Base<engine::Behaviour>().Method("Show", &TopUIView::Show).Method("Hide", &TopUIView::Hide);
}
