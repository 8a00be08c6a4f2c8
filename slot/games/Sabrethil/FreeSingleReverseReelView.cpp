/*
 * Turns the symbols of one reel over and back, moving them by equal and opposite offsets so that
 * one call undoes the other.
 */
#include "slot/games/Sabrethil/FreeSingleReverseReelView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Sabrethil {

void FreeSingleReverseReelView::Place(float angle, float dx, float dy) {
    for (const auto& symbol : symbols) {
        if (!symbol) continue;
        engine::Transform* place = symbol->transform();
        // The angle is absolute but the shift is relative, so the two calls must alternate: a
        // second reverse would move a symbol from x 2.37 to 4.74.
        place->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
        const engine::Vector3 at = place->localPosition();
        place->SetLocalPosition(engine::Vector3(at.x + dx, at.y + dy, 0));
    }
}

void FreeSingleReverseReelView::OnSingleReelViewReverse() { Place(180, kShiftX, -kShiftY); }

void FreeSingleReverseReelView::OnSingleReelViewPositive() { Place(0, -kShiftX, kShiftY); }

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeSingleReverseReelView, "Korvane.Slot.Sabrethil.FreeSingleReverseReelView") {
    using Korvane::Slot::Sabrethil::FreeSingleReverseReelView;
    type.Base<engine::Behaviour>().Field("symbols", &FreeSingleReverseReelView::symbols);
}
