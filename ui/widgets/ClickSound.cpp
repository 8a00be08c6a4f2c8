/*
 * Plays the given clip if there is one, and otherwise reads path and version from the table cells.
 */
#include "ui/widgets/ClickSound.h"

#include "core/audio/AudioManagerV2.h"

#include <charconv>

using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;

void ClickSound::Play(const std::shared_ptr<engine::AudioClip>& clip, const TableCellRef& soundUrl,
                      const TableCellRef& soundVersion) {
    if (clip) {
        AudioManagerV2::Play(clip, AudioKind::Sound, false);
        return;
    }
    std::optional<std::string> path = TableCellHook::Text(soundUrl);
    // With neither clip nor path there is nothing to play.
    if (!path) return;
    int32_t version = 0;
    if (std::optional<std::string> text = TableCellHook::Text(soundVersion)) {
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), version);
        // The whole text must be a number: "12a" would parse as 12, so it is reset to 0.
        if (error != std::errc() || end != text->data() + text->size()) version = 0;
    }
    AudioManagerV2::Play(*path, version, AudioKind::Sound);
}
