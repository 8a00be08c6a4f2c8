/*
 * Hands the version data of the loader on the same game object to the slot agent proxy, once, at
 * start. If either is absent, nothing is loaded.
 */
#include "slot/framework/ui/SlotVersionInfo.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/services/bundles/VersionLoader.h"

namespace Korvane::Slot {

void SlotVersionInfo::Start() {
    Injector::Inject(this);
    VersionLoader* loader = gameObject()->GetComponent<VersionLoader>();
    if (!loader || !slotAgentProxy) return;
    // Load has to come first, as the next line passes on the loader's info.
    loader->Load();
    slotAgentProxy->SetGameVersion(loader->info);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SlotVersionInfo, "Korvane.Slot.SlotVersionInfo") {
    type.Base<engine::Behaviour>().Field("slotAgentProxy", &Korvane::Slot::SlotVersionInfo::slotAgentProxy,
                                         {{"inject"}});
}
