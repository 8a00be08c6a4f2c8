/*
 * Plays lobby sounds by table id on top of the shared audio facade. Play() looks up the row
 * through the hooks and starts it at once, while PlayDelay() collects paths in _delayQueue and
 * starts them at the end of the frame, so repeated requests merge. The hooks are optional
 * functions, and each is tested before its call because calling an empty std::function throws.
 */
#include "core/audio/CSAudio.h"

#include "core/DebugEx.h"
#include "core/audio/CSAudioHooks.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "engine/audio/AudioListener.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

ENGINE_ENUM(Common::Audio::AudioID, "Common.Audio.AudioID",
            {{0, "NONE"},
             {2, "LOBBY"},
             {3, "GAME"},
             {1001, "CLICK"},
             {1002, "CANCEL"},
             {1003, "COIN_FLY_LOING"},
             {1004, "COIN_FLY_SHORT"},
             {1005, "COIN_SCORING"},
             {1006, "CASE_OPEN"},
             {1007, "CASE_OPEN_NUMBER"},
             {1008, "STORE_BOUNS_FULL"},
             {1009, "STORE_BOUNS_NOTICE"},
             {1010, "STORE_BOUNS_REDEEM"},
             {1011, "LEVEL_UP"},
             {1012, "UNLOCK_GAME"},
             {1013, "LEVEL_UP_COLLECT"},
             {1014, "OPEN_ADV_PANEL"},
             {1015, "OPEN_COLLECT_PANEL"},
             {1016, "OPEN_SHOP_PANEL"}});

namespace Common::Audio {

using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;

// Befriended by CSAudio, so that the reset callback below can reach the private queue.
struct CSAudioState {
    static void Clear() { CSAudio::_delayQueue.clear(); }
};

namespace {

// Paths queued by routines that an engine reset destroyed are not played later.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"CSAudio", engine::FramePhase::Input, nullptr, [] { CSAudioState::Clear(); }});
    return true;
}();

std::optional<CSAudioHooks::SoundRow> Row(AudioID id) {
    if (!CSAudioHooks::GetSoundRow) return std::nullopt;
    return CSAudioHooks::GetSoundRow(static_cast<int32_t>(id));
}

// The row's type truncated toward zero: 1 sound, 2 music, anything else none.
std::optional<AudioKind> KindOf(float type) {
    // NaN and infinities have no whole part to compare and select no kind.
    if (!std::isfinite(type)) return std::nullopt;
    // For example, 1.9 gives 1 and plays as a sound, while 0.9 gives 0 and plays nothing.
    const float whole = std::trunc(type);
    if (whole == 1.0f) return AudioKind::Sound;
    if (whole == 2.0f) return AudioKind::Music;
    return std::nullopt;
}

}  // namespace

void CSAudio::Play(AudioID id) {
    if (!CSAudioHooks::IsTablesLoaded || !CSAudioHooks::IsTablesLoaded()) {
        DebugEx::LogWarning("CSSettings.IsLoaded = false");
        return;
    }
    std::optional<CSAudioHooks::SoundRow> row = Row(id);
    if (!row || StringExtension::ExIsNullOrEmpty(row->Path)) return;
    if (std::optional<AudioKind> kind = KindOf(row->Type)) AudioManagerV2::Play(*row->Path, *kind);
}

// SetGameMusic() writes both switches, but only the music one is read back.
bool CSAudio::GameMusic() { return AudioManagerV2::MusicOn(); }

void CSAudio::SetGameMusic(bool value) {
    AudioManagerV2::SetMusicOn(value);
    AudioManagerV2::SetSoundOn(value);
    if (CSAudioHooks::IsLobbyInGame && CSAudioHooks::IsLobbyInGame())
        engine::AudioListener::SetVolume(value ? 1.0f : 0.0f);
}

// Fades because the music player is created with fading on.
void CSAudio::StopMusic() { musicPlayer()->Stop(); }

void CSAudio::PlayDelay(AudioID id) { CoroutineV2::Single(DelayPlaySound(id))->Start(nullptr); }

engine::Coroutine CSAudio::DelayPlaySound(AudioID id) {
    // Checked when the request is made and not again after the wait, so a path already queued
    // plays even if the connection drops within the frame.
    if (!CSAudioHooks::IsConnectToServer || !CSAudioHooks::IsConnectToServer()) co_return;
    // A missing row or an empty path queues nothing; the routine still flushes the others.
    if (std::optional<CSAudioHooks::SoundRow> row = Row(id); row && !StringExtension::ExIsNullOrEmpty(row->Path)) {
        // Compares paths rather than ids: two ids whose rows share a path play once.
        if (std::find(_delayQueue.begin(), _delayQueue.end(), *row->Path) == _delayQueue.end())
            _delayQueue.push_back(*row->Path);
    }
    co_yield engine::WaitForEndOfFrame();
    // Several routines can wait in the same frame. The first to resume takes the whole queue and
    // the others leave here: three requests for two distinct paths play two sounds, both from the
    // first routine.
    if (_delayQueue.empty()) co_return;
    const std::vector<std::string> queued = std::move(_delayQueue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new paths
    // are queued.
    _delayQueue.clear();
    // The row's type is not consulted on this route, so a music row would also play as a sound.
    for (const std::string& path : queued) AudioManagerV2::Play(path, AudioKind::Sound);
}

engine::Coroutine CSAudio::EnumeratorPlay(AudioID id) {
    // Runs when the coroutine is stepped and does not wait for the clip to load or finish.
    Play(id);
    co_return;
}

}  // namespace Common::Audio
