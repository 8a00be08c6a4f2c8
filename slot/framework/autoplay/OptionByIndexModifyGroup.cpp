/*
 * Steps an option row through a fixed list of values. A press searches the list for a value above
 * or below the current amount, and MoveTo takes that hit or, when there is none, moves the index
 * by one place. Setamount ends both paths: it settles the index, hands the value to the linked
 * group and writes the label. With a linked group the amount is that group's number, which may lie
 * between two options.
 */
#include "slot/framework/autoplay/OptionByIndexModifyGroup.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/Mathd.h"

#include <algorithm>

namespace Korvane::Slot {

int64_t OptionByIndexModifyGroup::amount() const {
    if (otherOptionModifyGroup) return otherOptionModifyGroup->amount();
    // optionIndex is a registered field that can be set from outside, so it is checked against the
    // list first.
    if (optionIndex < 0 || static_cast<size_t>(optionIndex) >= options.size()) return 0;
    return options[static_cast<size_t>(optionIndex)];
}

void OptionByIndexModifyGroup::Setamount(int64_t value) {
    if (options.empty()) return;
    const auto found = std::find(options.begin(), options.end(), value);
    // A value that is not listed selects the first option: with 10, 50 and 100, setting 70 chooses
    // 10.
    optionIndex = found == options.end() ? 0 : static_cast<int32_t>(found - options.begin());
    const int32_t chosen = options[static_cast<size_t>(optionIndex)];
    if (otherOptionModifyGroup) otherOptionModifyGroup->Setamount(chosen);
    if (valueLabel) valueLabel->SetText(CustomStringExtension::ToCredit(chosen));
}

// Both searches take the first option from the start of the list on the right side of the amount,
// so a list written low to high steps up to the next value and down to its lowest.
int32_t OptionByIndexModifyGroup::FindUpperNearlyIndex() const {
    const int64_t current = amount();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] > current) return static_cast<int32_t>(i);
    return -1;
}

int32_t OptionByIndexModifyGroup::FindLowerNearlyIndex() const {
    const int64_t current = amount();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] < current) return static_cast<int32_t>(i);
    return -1;
}

void OptionByIndexModifyGroup::MoveTo(int32_t found, int32_t step) {
    // Comes before the check for an empty list, so a press switches the option on even when there
    // is nothing to choose.
    SetisActivated(true);
    if (options.empty()) return;
    const auto count = static_cast<int32_t>(options.size());
    int32_t next = found;
    // No option lies on that side. With 10, 50, 100 and index 2, add gives 3, which wraps to index
    // 0 (10) or is clamped to index 2 (100).
    if (next < 0) {
        next = optionIndex + step;
        next = static_cast<int32_t>(canLoopValue ? Mathd::Repeat(next, count) : Mathd::Clamp(next, 0, count - 1));
    }
    optionIndex = next;
    // Setamount looks the value up again, so a value listed twice ends at the index of its first
    // entry.
    Setamount(options[static_cast<size_t>(next)]);
}

void OptionByIndexModifyGroup::OnAddDown(engine::BaseEventData&) { MoveTo(FindUpperNearlyIndex(), 1); }
void OptionByIndexModifyGroup::OnInputFieldDown(engine::BaseEventData&) { MoveTo(FindUpperNearlyIndex(), 1); }
void OptionByIndexModifyGroup::OnReduceDown(engine::BaseEventData&) { MoveTo(FindLowerNearlyIndex(), -1); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::OptionByIndexModifyGroup, "Korvane.Slot.OptionByIndexModifyGroup") {
    using Korvane::Slot::OptionByIndexModifyGroup;
    type.Base<Korvane::Slot::BaseOptionModifyGroup>()
        .Field("otherOptionModifyGroup", &OptionByIndexModifyGroup::otherOptionModifyGroup)
        .Field("optionIndex", &OptionByIndexModifyGroup::optionIndex)
        .Field("options", &OptionByIndexModifyGroup::options);
}
