/*
 * Formats the amount as credit text and writes it to the panel's text field, doing nothing when
 * that field is unset.
 */
#include "slot/framework/win/WinAnimationView.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void WinAnimationView::SetCredit(int64_t value) {
    if (numWin) numWin->SetText(CustomStringExtension::ToCredit(value));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinAnimationView, "Korvane.Slot.WinAnimationView") {
    type.Base<Korvane::Slot::SymbolView>().Field("numWin", &Korvane::Slot::WinAnimationView::numWin);
}
