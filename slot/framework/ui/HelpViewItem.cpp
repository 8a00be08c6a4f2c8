/*
 * Registers the help page component with its title ID for engine reflection.
 */
#include "slot/framework/ui/HelpViewItem.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::HelpViewItem, "Korvane.Slot.HelpViewItem") {
    type.Base<engine::Behaviour>().Field("titleID", &Korvane::Slot::HelpViewItem::titleID);
}
