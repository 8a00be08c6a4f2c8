/*
 * Writes the big wheel's numbers into its labels and passes showing and hiding on to its segments,
 * skipping a segment whose reference is empty.
 */
#include "lobby/rewards/WheelInsideView.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardViews.h"
#include "lobby/rewards/SingleWheelInside.h"

ENGINE_TYPE(WheelInsideView, "WheelInsideView") {
    type.Base<engine::Behaviour>()
        .Field("singleWheelInside", &WheelInsideView::singleWheelInside)
        .Field("centerMultiple", &WheelInsideView::centerMultiple)
        .Field("centerMultipleShadow", &WheelInsideView::centerMultipleShadow);
}

void WheelInsideView::SetWheelInsideScore(const std::vector<int64_t>& wheelScore) {
    // Stops at the shorter list: 8 segments with 6 scores write segments 0 to 5, and surplus
    // scores are ignored.
    for (size_t i = 0; i < singleWheelInside.size() && i < wheelScore.size(); ++i)
        if (SingleWheelInside* segment = singleWheelInside[i].Get()) segment->SetScoreText(wheelScore[i]);
}

// Label and shadow are separate texts, so both are written together; changing one alone would
// leave the old number showing behind the new.
void WheelInsideView::SetWheelCenterMultiple(int32_t multiple) {
    RewardViews::SetText(centerMultiple, MultipleText(multiple));
    RewardViews::SetText(centerMultipleShadow, MultipleText(multiple));
}

void WheelInsideView::Show() {
    for (const auto& segment : singleWheelInside)
        if (SingleWheelInside* live = segment.Get()) live->Show();
}

void WheelInsideView::Hide() {
    for (const auto& segment : singleWheelInside)
        if (SingleWheelInside* live = segment.Get()) live->Hide();
}

// The size tag is left open on purpose of its place at the end: it shrinks just the X, not the
// number.
std::string WheelInsideView::MultipleText(int32_t multiple) { return std::to_string(multiple) + "<size=90%>X"; }
