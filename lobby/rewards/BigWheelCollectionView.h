#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"

#include <cstdint>
#include <vector>

class SingleArrivalMultiple;
class SingleNotArrivalMultiple;

// The big wheel's collection bar: its five multipliers, each with a look for reached and one for
// not yet reached, and how far the bets stand between the last multiplier reached and the next.
class BigWheelCollectionView : public engine::Behaviour {
public:
    std::vector<engine::Ref<SingleArrivalMultiple>> arrivalMultipleView;
    std::vector<engine::Ref<SingleNotArrivalMultiple>> notArrivalMultipleView;
    engine::Ref<engine::Slider> slider;
    // Where each multiplier stands on the bar, and the length of the stretch that leads up to it.
    std::vector<float> sectionTarget{0.13f, 0.36f, 0.60f, 0.83f, 1.0f};
    std::vector<float> sectionDistance{0.13f, 0.23f, 0.24f, 0.23f, 0.17f};
    float valueStart = 0, valueAdd = 0, betPercentage = 0;

    BigWheelCollectionView() = default;
    BigWheelCollectionView(const BigWheelCollectionView& other)
        : Behaviour(other),
          arrivalMultipleView(other.arrivalMultipleView),
          notArrivalMultipleView(other.notArrivalMultipleView),
          slider(other.slider) {}

    void InitMultipleData(const std::vector<int32_t>& wheelMultiple);
    // -1: no multiplier reached yet.
    void ProcessCollection(int32_t multipleIndex);
    void SetSliderValue(int32_t multipleIndex);
    void SetMultipleLabActive(int32_t multipleIndex);
    void ResetMaxMultipleLab();
};
