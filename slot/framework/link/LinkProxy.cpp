#include "slot/framework/link/LinkProxy.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

int64_t LinkProxy::GetGrandWin() const {
    int64_t grand = 0;
    if (linkResult)
        linkResult->ForEachJackpotCell([&grand](int32_t level, int64_t win) {
            if (level == 0) grand = win;
        });
    return grand;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkProxy, "Korvane.Slot.LinkProxy") { type.Base<Korvane::IProxy>(); }
