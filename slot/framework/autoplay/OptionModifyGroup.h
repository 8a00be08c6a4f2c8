#pragma once

#include "slot/framework/autoplay/BaseOptionModifyGroup.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Korvane::Slot {

// A number in a range that steps once at a press and repeats while the button is held, faster
// the longer it is held.
class OptionModifyGroup : public BaseOptionModifyGroup {
public:
    std::pair<int32_t, int32_t> valueRange{0, 0};           // minimum, maximum
    std::vector<std::pair<float, float>> intervalSettings;  // from a hold time on, the step interval
    int64_t _amount = 0;
    int32_t crease = 1;  // the step; its sign is the direction
    float pressTime = 0;
    float creaseTimer = 0;
    bool detectUserInput = false;
    float creaseInterval = 0;

    OptionModifyGroup() = default;
    OptionModifyGroup(const OptionModifyGroup&) = default;

    void Setamount(int64_t value) override;
    int64_t amount() const override { return _amount; }
    void OnReduceDown(engine::BaseEventData& data) override;
    void OnReduceUp(engine::BaseEventData& data) override;
    void OnAddDown(engine::BaseEventData& data) override;
    void OnAddUp(engine::BaseEventData& data) override;
    void OnInputFieldDown(engine::BaseEventData& data) override;
    void OnInputFieldSubmit(const std::string& text) override;
    void StartUserInput();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Step() { Setamount(_amount + crease); }
};

}  // namespace Korvane::Slot
