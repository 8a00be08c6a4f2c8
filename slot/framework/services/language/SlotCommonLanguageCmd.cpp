/*
 * Registers the slot language command and marks its agentProxy field "inject", the tag for a
 * dependency supplied from outside.
 */
#include "slot/framework/services/language/SlotCommonLanguageCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::SlotCommonLanguageCmd, "Korvane.Slot.SlotCommonLanguageCmd") {
    type.Base<Korvane::CommonLanguageCmd>().Field("agentProxy", &Korvane::Slot::SlotCommonLanguageCmd::agentProxy,
                                                  {{"inject"}});
}
