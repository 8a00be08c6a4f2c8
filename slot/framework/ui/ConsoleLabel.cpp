/*
 * Registers the label for reflection, exposing its caption as a field.
 */
#include "slot/framework/ui/ConsoleLabel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::ConsoleLabel, "Korvane.Slot.ConsoleLabel") {
    type.Base<engine::Behaviour>().Field("caption", &Korvane::Slot::ConsoleLabel::caption);
}
