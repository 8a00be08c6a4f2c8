/*
 * Inverts the object's own active flag, whatever its parents' state; null is ignored.
 */
#include "ui/widgets/SwitchToggle.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(SwitchToggle, "SwitchToggle") { type.Base<engine::Behaviour>(); }

void SwitchToggle::ChangeToggleButton(engine::GameObject* go) {
    if (go) go->SetActive(!go->activeSelf());
}
