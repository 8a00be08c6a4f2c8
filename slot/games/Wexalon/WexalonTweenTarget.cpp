/*
 * Registers the component with the engine's reflection and exposes target as its one field.
 */
#include "slot/games/Wexalon/WexalonTweenTarget.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonTweenTarget, "Korvane.Slot.Wexalon.WexalonTweenTarget") {
    type.Base<engine::Behaviour>().Field("target", &Korvane::Slot::Wexalon::WexalonTweenTarget::target);
}
