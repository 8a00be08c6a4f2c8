/*
 * Registers the draw call display's type, with its label and its own cost as fields.
 */
#include "slot/framework/services/effects/DrawCallMonitor.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::DrawCallMonitor, "Korvane.DrawCallMonitor") {
    type.Base<engine::Behaviour>()
        .Field("label", &Korvane::DrawCallMonitor::label)
        .Field("selfCostCall", &Korvane::DrawCallMonitor::selfCostCall);
}
