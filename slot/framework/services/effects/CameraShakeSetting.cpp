/*
 * Builds and looks up camera shake entries and makes their table readable from data. The three
 * types nest, the table holding noted entries and each entry one set of shake values, and all are
 * described field by field. A static initialiser then registers the converters for them.
 */
#include "slot/framework/services/effects/CameraShakeSetting.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/SharedSettingValue.h"

#include <algorithm>

namespace Korvane {

// minSpeed is not a parameter and keeps its default of 0. The clamps turn 1.5 into 1 and -0.2 into
// 0; they act only in this constructor, not on values assigned to the fields directly.
ShakeData::ShakeData(float angle, float strength, float speed, float duration, float noisePercent, float dampingPercent,
                     float rotationPercent)
    : angle(angle),
      strength(strength),
      maxSpeed(speed),
      duration(duration),
      noisePercent(std::clamp(noisePercent, 0.0f, 1.0f)),
      dampingPercent(std::clamp(dampingPercent, 0.0f, 1.0f)),
      rotationPercent(std::clamp(rotationPercent, 0.0f, 1.0f)) {}

// The match is exact, including letter case. The pointer leads into the `setting` vector, so it
// must not be kept across a change to that vector.
const ShakeSetting* CameraShakeSetting::Find(const std::string& note) const {
    auto it = std::find_if(setting.begin(), setting.end(), [&note](const ShakeSetting& s) { return s.Note == note; });
    return it == setting.end() ? nullptr : &*it;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::ShakeData, "Korvane.ShakeData") {
    using Korvane::ShakeData;
    type.Field("angle", &ShakeData::angle)
        .Field("strength", &ShakeData::strength)
        .Field("maxSpeed", &ShakeData::maxSpeed)
        .Field("minSpeed", &ShakeData::minSpeed)
        .Field("duration", &ShakeData::duration)
        .Field("noisePercent", &ShakeData::noisePercent)
        .Field("dampingPercent", &ShakeData::dampingPercent)
        .Field("rotationPercent", &ShakeData::rotationPercent);
}
ENGINE_TYPE(Korvane::ShakeSetting, "Korvane.ShakeSetting") {
    type.Field("Note", &Korvane::ShakeSetting::Note).Field("Data", &Korvane::ShakeSetting::Data);
}
ENGINE_TYPE(Korvane::CameraShakeSetting, "Korvane.CameraShakeSetting") {
    type.Base<ISetting>().Field("setting", &Korvane::CameraShakeSetting::setting);
}

namespace {
// A game scene writes its camera's shake table inline, each load making its own.
[[maybe_unused]] const bool kShakeTableReadable = [] {
    // Runs during static initialisation, with the constant there only to carry the call. The two
    // element types are registered as records, the table itself as a shared setting value.
    engine::ValueConverters::RegisterRecord<Korvane::ShakeData>();
    engine::ValueConverters::RegisterRecord<Korvane::ShakeSetting>();
    Korvane::Slot::RegisterSharedSettingValue<Korvane::CameraShakeSetting>();
    return true;
}();
}  // namespace
