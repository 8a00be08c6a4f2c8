#include "slot/framework/autoplay/OptionModifyGroup.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Korvane::Slot {

void OptionModifyGroup::Setamount(int64_t value) {
    const int64_t low = valueRange.first;
    const int64_t high = valueRange.second;
    if (canLoopValue) {
        const int64_t span = high + 1;
        if (span > 0) {
            value %= span;
            if (value < 0) value += span;
        }
    } else {
        value = std::clamp(value, std::min(low, high), high);
    }
    _amount = value;
    const std::string shown = CustomStringExtension::ToCredit(_amount);
    if (inputField)
        inputField->SetTextWithoutNotify(shown);
    else if (valueLabel)
        valueLabel->SetText(shown);
}

void OptionModifyGroup::OnReduceDown(engine::BaseEventData&) {
    crease = -std::abs(crease);
    StartUserInput();
}

void OptionModifyGroup::OnAddDown(engine::BaseEventData&) {
    crease = std::abs(crease);
    StartUserInput();
}

void OptionModifyGroup::OnReduceUp(engine::BaseEventData&) { detectUserInput = false; }
void OptionModifyGroup::OnAddUp(engine::BaseEventData&) { detectUserInput = false; }
void OptionModifyGroup::OnDisable() { detectUserInput = false; }

void OptionModifyGroup::StartUserInput() {
    SetisActivated(true);
    detectUserInput = true;
    creaseInterval = pressTime = creaseTimer = 0;
    Step();
}

void OptionModifyGroup::Update() {
    if (!detectUserInput) return;
    if (creaseTimer >= creaseInterval && creaseInterval > 0) {
        creaseTimer = 0;
        Step();
    }
    for (auto setting = intervalSettings.rbegin(); setting != intervalSettings.rend(); ++setting) {
        if (setting->first <= pressTime) {
            creaseInterval = setting->second;
            break;
        }
    }
    pressTime += engine::Time::deltaTime();
    creaseTimer += engine::Time::deltaTime();
}

void OptionModifyGroup::OnInputFieldDown(engine::BaseEventData&) {
    SetisActivated(true);
    // A tap jumps to the maximum, the next to the minimum.
    Setamount(_amount < valueRange.second ? valueRange.second : valueRange.first);
}

void OptionModifyGroup::OnInputFieldSubmit(const std::string& text) {
    SetisActivated(true);
    int32_t typed = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, typed);
    // Anything but a whole number restores the shown value.
    Setamount(error == std::errc() && rest == end && !text.empty() ? typed : _amount);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::OptionModifyGroup, "Korvane.Slot.OptionModifyGroup") {
    using Korvane::Slot::OptionModifyGroup;
    type.Base<Korvane::Slot::BaseOptionModifyGroup>()
        .Field("valueRange", &OptionModifyGroup::valueRange)
        .Field("intervalSettings", &OptionModifyGroup::intervalSettings)
        .Field("crease", &OptionModifyGroup::crease);
}
