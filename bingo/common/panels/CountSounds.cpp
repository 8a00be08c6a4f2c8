/*
 * Plays the sound for a count value and writes the value into the text component that Start finds
 * on the same object.
 */
#include "bingo/common/panels/CountSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CountSounds, "Korvane.Bingo.Common.CountSounds") {
    using C = Korvane::Bingo::Common::CountSounds;
    type.Base<Behaviour>().Field("sounds", &C::sounds).Method("ChangeValue", &C::ChangeValue);
}

namespace Korvane::Bingo::Common {

void CountSounds::Start() { text = GetComponent<TextMesh>(); }

void CountSounds::ChangeValue(int32_t val) {
    // Testing for values below 1 first keeps a negative number from turning into a huge index in
    // the cast.
    if (val < 1 || static_cast<size_t>(val) > sounds.size()) return;
    // Value 3 plays sounds[2]. An empty entry is silent, but the number is still shown.
    if (const auto& clip = sounds[static_cast<size_t>(val - 1)]) AudioSource::PlayClipAtPoint(clip, Vector3::zero());
    if (TextMesh* shown = text.Get()) shown->text = std::to_string(val);
}

}  // namespace Korvane::Bingo::Common
