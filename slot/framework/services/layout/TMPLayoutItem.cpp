/*
 * Registers the text layout item with its label reference.
 */
#include "slot/framework/services/layout/TMPLayoutItem.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::TMPLayoutItem, "Korvane.TMPLayoutItem") {
    type.Base<Korvane::ILayoutComponent>().Field("tmp", &Korvane::TMPLayoutItem::tmp);
}
