#pragma once

#include "slot/framework/autoplay/BaseOptionModifyGroup.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// A choice among fixed values: add and reduce move to the nearest option above or below the
// current amount, which another group may hold.
class OptionByIndexModifyGroup : public BaseOptionModifyGroup {
public:
    engine::Ref<BaseOptionModifyGroup> otherOptionModifyGroup;  // shares that group's amount
    int32_t optionIndex = 0;
    std::vector<int32_t> options;

    OptionByIndexModifyGroup() = default;
    OptionByIndexModifyGroup(const OptionByIndexModifyGroup&) = default;

    void Setamount(int64_t value) override;
    int64_t amount() const override;
    void OnReduceDown(engine::BaseEventData& data) override;
    void OnAddDown(engine::BaseEventData& data) override;
    void OnInputFieldDown(engine::BaseEventData& data) override;

    // The option nearest above (below) the amount, in whatever order the options are listed; -1
    // when none is.
    int32_t FindUpperNearlyIndex() const;
    int32_t FindLowerNearlyIndex() const;

private:
    void MoveTo(int32_t found, int32_t step);
};

}  // namespace Korvane::Slot
