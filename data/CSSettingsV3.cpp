#include "data/CSSettingsV3.h"

#include "core/audio/CSAudioHooks.h"
#include "data/TableManager.h"

std::shared_ptr<SoundTable> CSSettingsV3::Sound() {
    if (!_sound) _sound = TableManager::GetBook<SoundTable>("#sound");
    return _sound;
}

void CSSettingsV3::Forget() { _sound = nullptr; }

void CSSettingsV3::BindAudio() {
    using Common::Audio::CSAudioHooks;
    CSAudioHooks::IsTablesLoaded = [] { return TableManager::IsLoaded(); };
    CSAudioHooks::GetSoundRow = [](int32_t id) -> std::optional<CSAudioHooks::SoundRow> {
        std::shared_ptr<SoundTable> table = Sound();
        const SoundTable::Row* row = table ? (*table)[id] : nullptr;
        if (!row) return std::nullopt;
        return CSAudioHooks::SoundRow{row->Path, row->Type};
    };
}
