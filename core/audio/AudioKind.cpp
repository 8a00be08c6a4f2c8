/*
 * Registers the audio kinds for reflection under the same two names that AudioKindName() returns
 * for naming the pool's child objects.
 */
#include "core/audio/AudioKind.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_ENUM(Drevon::AudioV2::AudioKind, "Drevon.AudioV2.AudioKind", {{1, "Sound"}, {2, "Music"}});

namespace Drevon::AudioV2 {

std::string_view AudioKindName(AudioKind kind) {
    switch (kind) {
        case AudioKind::Sound: return "Sound";
        case AudioKind::Music: return "Music";
    }
    return {};
}

}  // namespace Drevon::AudioV2
