/*
 * Draws the collection bar from the big wheel module's fill and the index of the last multiplier
 * reached. InitMultipleData writes the numbers on both sets of labels; ProcessCollection then
 * picks the fill, places the slider and switches the labels. SetSliderValue reads the
 * betPercentage that ProcessCollection stores, so calling it alone redraws with the last fill.
 */
#include "lobby/rewards/BigWheelCollectionView.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/RewardViews.h"
#include "lobby/rewards/SingleArrivalMultiple.h"
#include "lobby/rewards/SingleNotArrivalMultiple.h"

ENGINE_TYPE(BigWheelCollectionView, "BigWheelCollectionView") {
    type.Base<engine::Behaviour>()
        .Field("arrivalMultipleView", &BigWheelCollectionView::arrivalMultipleView)
        .Field("notArrivalMultipleView", &BigWheelCollectionView::notArrivalMultipleView)
        .Field("slider", &BigWheelCollectionView::slider);
}

namespace {

// A negative index, one past the end and a label that is gone all give null, so callers need a
// single test.
template <class T>
T* WheelLabelAt(const std::vector<engine::Ref<T>>& labels, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < labels.size() ? labels[static_cast<size_t>(index)].Get()
                                                                    : nullptr;
}

}  // namespace

// The two label lists may be shorter than the multipliers; numbers without a label are passed
// over.
void BigWheelCollectionView::InitMultipleData(const std::vector<int32_t>& wheelMultiple) {
    for (size_t i = 0; i < wheelMultiple.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (SingleArrivalMultiple* reached = WheelLabelAt(arrivalMultipleView, index))
            reached->SetArrivalMultiple(wheelMultiple[i]);
        if (SingleNotArrivalMultiple* notReached = WheelLabelAt(notArrivalMultipleView, index))
            notReached->SetNotArrivalMultiple(wheelMultiple[i]);
    }
}

void BigWheelCollectionView::ProcessCollection(int32_t multipleIndex) {
    const BigWheelModule* module = RewardViews::Module<BigWheelModule>();
    const int32_t state = module && module->ResultData() && module->ResultData()->bigWheelState
                              ? module->ResultData()->bigWheelState->state
                              : 0;
    // Before the first multiplier the bar shows the fill the last spin predicted.
    betPercentage = !module                             ? 0
                    : multipleIndex == -1 && state != 0 ? module->TempBetPercentage
                                                        : module->BetPercentage();
    SetSliderValue(multipleIndex);
    SetMultipleLabActive(multipleIndex);
}

// The value is the place of the reached multiplier plus the filled part of the stretch after it.
// With index 1 and a fill of 0.5 it is 0.36 + 0.24 * 0.5 = 0.48; with index -1 it starts from 0
// over the first stretch of 0.13. At index 4 the length is 0, so the bar stands at 1.0 whatever
// the fill.
void BigWheelCollectionView::SetSliderValue(int32_t multipleIndex) {
    float start = 0, length = sectionDistance[0];
    if (multipleIndex >= 0 && multipleIndex <= 3) {
        start = sectionTarget[static_cast<size_t>(multipleIndex)];
        length = sectionDistance[static_cast<size_t>(multipleIndex) + 1];
    } else if (multipleIndex >= 4) {
        start = sectionTarget[4];
        length = 0;
    }
    valueStart = start;
    valueAdd = length * betPercentage;
    if (engine::Slider* bar = slider.Get()) bar->SetValue(valueStart + valueAdd);
}

// Everything is first put back to not reached, so the result does not depend on the previous call.
// Then only the label at the index gets its reached look; its not-reached label stays visible
// beneath, except at the top multiplier, where it is hidden.
void BigWheelCollectionView::SetMultipleLabActive(int32_t multipleIndex) {
    for (const auto& label : arrivalMultipleView)
        if (SingleArrivalMultiple* live = label.Get()) live->Hide();
    for (const auto& label : notArrivalMultipleView)
        if (SingleNotArrivalMultiple* live = label.Get()) live->Show();
    if (multipleIndex == -1) return;
    if (SingleArrivalMultiple* reached = WheelLabelAt(arrivalMultipleView, multipleIndex)) reached->Show();
    if (multipleIndex == BigWheelModule::TopMultipleIndex)
        if (SingleNotArrivalMultiple* notReached = WheelLabelAt(notArrivalMultipleView, multipleIndex))
            notReached->Hide();
}

void BigWheelCollectionView::ResetMaxMultipleLab() {
    if (SingleArrivalMultiple* reached = WheelLabelAt(arrivalMultipleView, BigWheelModule::TopMultipleIndex))
        reached->Hide();
    if (SingleNotArrivalMultiple* notReached = WheelLabelAt(notArrivalMultipleView, BigWheelModule::TopMultipleIndex))
        notReached->Show();
}
