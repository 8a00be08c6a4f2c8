/*
 * Holds a number that button presses, a held button, a tap on the number or typed text can change,
 * each of them through Setamount, which wraps or clamps the value and redraws it. A button press
 * sets the sign of crease, switches the option on and steps once. Update then repeats the step
 * while detectUserInput is set, at an interval chosen by the time held. Release or disabling
 * clears that flag and so ends the repeats.
 */
#include "slot/framework/autoplay/OptionModifyGroup.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/assets/ValueConverters.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/Mathd.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Korvane::Slot {

void OptionModifyGroup::Setamount(int64_t value) {
    const int64_t low = valueRange.first;
    const int64_t high = valueRange.second;
    if (canLoopValue) {
        // The span counts 0 as a value: with a maximum of 9 it is 10, so a step up from 9 gives 0
        // and a step down from 0 gives 9.
        const int64_t span = high + 1;
        if (span > 0)
            value = static_cast<int64_t>(Mathd::Repeat(static_cast<double>(value), static_cast<double>(span)));
    } else {
        // A minimum above the maximum is lowered to it, so the bounds cannot cross: the range 10,
        // 5 clamps to 5.
        value = static_cast<int64_t>(Mathd::Clamp(static_cast<double>(value), static_cast<double>(std::min(low, high)),
                                                  static_cast<double>(high)));
    }
    _amount = value;
    const std::string shown = CustomStringExtension::ToCredit(_amount);
    // Set without notifying, so that the redraw is not taken for an edit by the player.
    if (inputField)
        inputField->SetTextWithoutNotify(shown);
    else if (valueLabel)
        valueLabel->SetText(shown);
}

void OptionModifyGroup::OnReduceDown(engine::BaseEventData&) {
    // Taking the absolute value first keeps the direction right on repeated presses: a step of 5
    // or -5 becomes -5.
    crease = -std::abs(crease);
    StartUserInput();
}

void OptionModifyGroup::OnAddDown(engine::BaseEventData&) {
    crease = std::abs(crease);
    StartUserInput();
}

void OptionModifyGroup::OnReduceUp(engine::BaseEventData&) { detectUserInput = false; }
void OptionModifyGroup::OnAddUp(engine::BaseEventData&) { detectUserInput = false; }
// A row hidden during a press may get no release event, so disabling it ends the repeat too.
void OptionModifyGroup::OnDisable() { detectUserInput = false; }

void OptionModifyGroup::StartUserInput() {
    SetisActivated(true);
    detectUserInput = true;
    // An interval of 0 means none is chosen yet, and Update takes no step until one is.
    creaseInterval = pressTime = creaseTimer = 0;
    Step();
}

void OptionModifyGroup::Update() {
    if (!detectUserInput) return;
    if (creaseTimer >= creaseInterval && creaseInterval > 0) {
        creaseTimer = 0;
        Step();
    }
    // The last entry whose hold time is reached wins, so entries must be listed by rising hold
    // time. With (0, 0.5) and (2, 0.1), a hold of 1 second steps every 0.5 and one of 2.5 seconds
    // every 0.1. With an empty list the button never repeats.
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
    // Trailing text, as in 12a, leaves rest short of the end, and a number too large for int32_t
    // sets error.
    const auto [rest, error] = std::from_chars(text.data(), end, typed);
    // Anything but a whole number restores the shown value.
    Setamount(error == std::errc() && rest == end && !text.empty() ? typed : _amount);
}

}  // namespace Korvane::Slot

namespace {

// A scene file writes the range and each hold interval as a pair of numbers, [x, y].
engine::ValueReader PairOf(const engine::ValueReader& reader) {
    reader.ExpectArray();
    if (reader.size() != 2) reader.Fail("expected a pair of numbers, [x, y]");
    return reader;
}

// The constant is there for its initializer, which registers the converters as a side effect;
// nothing reads its value.
[[maybe_unused]] const bool kPairsReadable = [] {
    using engine::ValueConverters;
    using engine::ValueReader;
    ValueConverters::Register<std::pair<int32_t, int32_t>>([](const ValueReader& reader) {
        const ValueReader pair = PairOf(reader);
        return std::pair(static_cast<int32_t>(pair.Element(0).Integer(INT32_MIN, INT32_MAX)),
                         static_cast<int32_t>(pair.Element(1).Integer(INT32_MIN, INT32_MAX)));
    });
    ValueConverters::Register<std::vector<std::pair<float, float>>>([](const ValueReader& reader) {
        reader.ExpectArray();
        std::vector<std::pair<float, float>> pairs;
        for (size_t i = 0; i < reader.size(); ++i) {
            const ValueReader pair = PairOf(reader.Element(i));
            pairs.emplace_back(pair.Element(0).Float(), pair.Element(1).Float());
        }
        return pairs;
    });
    return true;
}();

}  // namespace

ENGINE_TYPE(Korvane::Slot::OptionModifyGroup, "Korvane.Slot.OptionModifyGroup") {
    using Korvane::Slot::OptionModifyGroup;
    type.Base<Korvane::Slot::BaseOptionModifyGroup>()
        .Field("valueRange", &OptionModifyGroup::valueRange)
        .Field("intervalSettings", &OptionModifyGroup::intervalSettings)
        .Field("crease", &OptionModifyGroup::crease);
}
