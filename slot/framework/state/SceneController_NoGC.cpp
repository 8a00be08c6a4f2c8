/*
 * Overrides the before-change step so that the root keeps its bus binding and the inherited
 * OnSceneChange can show it again.
 */
#include "slot/framework/state/SceneController_NoGC.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SceneController_NoGC::OnSceneBeforeChange() { gameObject()->SetActive(false); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SceneController_NoGC, "Korvane.Slot.SceneController_NoGC") {
    type.Base<Korvane::Slot::SceneController>();
}
