/*
 * Holds what transports share: naming the logger, the link back to the owner and the text lookup
 * with its fallback.
 */
#include "slot/framework/net/INetwork.h"
#include "slot/framework/bases/LoggerContext.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"

namespace Korvane::Slot {

void INetwork::Setup() { NameLoggerAfter(logger, this); }

// The owner is a plain pointer that is not freed here; it must outlive the transport's use of it.
void INetwork::Initialize(NetworkProxy* owner) { proxy = owner; }

std::string INetwork::LanguageText(std::string_view key) const {
    return languageText ? languageText(key) : std::string(key);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::INetwork, "Korvane.Slot.INetwork") {
    type.Implements<ZentIoC::ISetup>()
        .Field("logger", &Korvane::Slot::INetwork::logger, {{"inject-as-value"}})
        .Field("slotAgentProxy", &Korvane::Slot::INetwork::slotAgentProxy, {{"inject"}});
}
