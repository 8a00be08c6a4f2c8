/*
 * Keeps the smoke in step with the win cell as it is shown, hidden or loses its foreground.
 */
#include "slot/games/Ombrettu/Slot82_WinSymbolView.h"

#include "engine/reflect/TypeBuilder.h"

namespace {
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

void Slot82_WinSymbolView::Show() {
    WinSymbolView::Show();
    // The test's result is passed on, so a cell reused for another symbol also loses its smoke.
    if (smoke) smoke->SetActive(IsMSymbol(id()));
}

void Slot82_WinSymbolView::Hide() {
    WinSymbolView::Hide();
    if (smoke) smoke->SetActive(false);
}

void Slot82_WinSymbolView::SetForegroundSpriteActive(bool active) {
    WinSymbolView::SetForegroundSpriteActive(active);
    // Switching the foreground on does not bring smoke back.
    if (!active && smoke) smoke->SetActive(false);
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_WinSymbolView, "Korvane.Slot.Ombrettu.Slot82_WinSymbolView") {
    type.Base<Korvane::Slot::WinSymbolView>().Field("smoke", &O::Slot82_WinSymbolView::smoke);
}
