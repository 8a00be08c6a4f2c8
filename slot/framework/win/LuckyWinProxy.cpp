/*
 * Holds the near-win screen and plan, and announces each new screen.
 */
#include "slot/framework/win/LuckyWinProxy.h"

#include "core/extensions/CustomArrayExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/LuckyWinEvent.h"

namespace Korvane::Slot {

void LuckyWinProxy::SetLuckyWinScreenSymbol(const std::vector<std::vector<int32_t>>& screen) {
    // Stored before the broadcast, because the check it triggers reads the screen back from this
    // proxy.
    luckyWinScreenSymbol = CustomArrayExtension::CloneMultiArray(screen);
    if (listener) listener->Broadcast(LuckyWinEvent::ON_DATA_SETUP);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyWinProxy, "Korvane.Slot.LuckyWinProxy") { type.Base<Korvane::IProxy>(); }
