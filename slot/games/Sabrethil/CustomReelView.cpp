/*
 * Extends the reel view with a rolling sound chosen by round level, a reverse curve given to its
 * columns, and hiding or showing of single symbols by position. RollingSoundSetting stores the
 * chosen sound in a field that DoSpin plays and StopCustomRollingSound stops. The choice therefore
 * has to be made before the spin, and changing it before the stop would aim the stop at a
 * different sound.
 */
#include "slot/games/Sabrethil/CustomReelView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/games/Sabrethil/CustomSingleReelView.h"

namespace Korvane::Slot::Sabrethil {

void CustomReelView::Awake() {
    ReelView::Awake();
    for (int32_t j = 0; j < GetReelCount(); ++j)
        if (CustomSingleReelView* column = CustomColumn(j)) column->SetReverseCurve(reverseCurve, reverseCurveTime);
}

// Gives null when the column is of another type, so callers must check the result, as Awake does.
CustomSingleReelView* CustomReelView::CustomColumn(int32_t index) const {
    return dynamic_cast<CustomSingleReelView*>(Column(index));
}

void CustomReelView::RollingSoundSetting(int32_t roundNumber) {
    const int32_t level = levelContainer ? levelContainer->LevelOf(roundNumber) : 0;
    // Level 0, also used when there is no container, takes the first sound and level 1 the second;
    // any other value, such as 2 or 5, takes the third.
    custom_ReelRollingSound = level == 0 ? ReelRollingSound_01 : level == 1 ? ReelRollingSound_02 : ReelRollingSound_03;
}

void CustomReelView::StopCustomRollingSound() { StopFX(custom_ReelRollingSound, false); }

void CustomReelView::DoSpin() {
    PlayFX(custom_ReelRollingSound, false);
    ReelView::DoSpin();
    PlayRollingSound();
}

void CustomReelView::ProcessEmgStop() {
    engine::Log::Warning("Korvane.Slot.Sabrethil.CustomReelView", "ProcessEmgStop");
    ReelView::ProcessEmgStop();
}

void CustomReelView::OnHideSymbol(engine::Vector2 changePos) {
    // A null column means there is nothing to hide at that position, and the call is ignored.
    if (auto [column, row] = ColumnAndRow(changePos); column) column->HideSymbol(row);
}

void CustomReelView::OnShowSymbol(engine::Vector2 changePos) {
    if (auto [column, row] = ColumnAndRow(changePos); column) column->ShowSymbol(row);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::CustomReelView, "Korvane.Slot.Sabrethil.CustomReelView") {
    using Korvane::Slot::Sabrethil::CustomReelView;
    type.Base<Korvane::Slot::ReelView>()
        .Field("reverseCurve", &CustomReelView::reverseCurve)
        .Field("reverseCurveTime", &CustomReelView::reverseCurveTime)
        .Field("levelContainer", &CustomReelView::levelContainer)
        .Field("ReelRollingSound_01", &CustomReelView::ReelRollingSound_01)
        .Field("ReelRollingSound_02", &CustomReelView::ReelRollingSound_02)
        .Field("ReelRollingSound_03", &CustomReelView::ReelRollingSound_03);
}
