#pragma once

#include "core/audio/AudioManagerV2.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Audio {

// Row ids of the lobby sound table.
enum class AudioID : int32_t {
    NONE = 0,
    LOBBY = 2,
    GAME = 3,
    CLICK = 1001,
    CANCEL = 1002,
    COIN_FLY_LOING = 1003,
    COIN_FLY_SHORT = 1004,
    COIN_SCORING = 1005,
    CASE_OPEN = 1006,
    CASE_OPEN_NUMBER = 1007,
    STORE_BOUNS_FULL = 1008,
    STORE_BOUNS_NOTICE = 1009,
    STORE_BOUNS_REDEEM = 1010,
    LEVEL_UP = 1011,
    UNLOCK_GAME = 1012,
    LEVEL_UP_COLLECT = 1013,
    OPEN_ADV_PANEL = 1014,
    OPEN_COLLECT_PANEL = 1015,
    OPEN_SHOP_PANEL = 1016,
};

// The lobby's sound facade: sounds by their id in the sound table, and the one switch of the
// settings panel. Static only; it shares the audio facade's players.
class CSAudio : public Drevon::AudioV2::AudioManagerV2 {
public:
    using AudioManagerV2::Play;

    // The row's clip, as a sound or as music by the row's type; version 1. Nothing before the
    // tables are loaded, for a missing row, an empty path or another type.
    static void Play(AudioID id);

    // Music and sound share this switch; in a game it also sets the global listener volume.
    static bool GameMusic();
    static void SetGameMusic(bool value);

    // Fades the lobby music out.
    static void StopMusic();

    // Plays the row's clip as a sound at the end of this frame, once per distinct path however
    // often it was asked for, and only while the request-id transport is connected.
    static void PlayDelay(AudioID id);
    static engine::Coroutine DelayPlaySound(AudioID id);
    static engine::Coroutine EnumeratorPlay(AudioID id);

    // The paths waiting for the end of the frame.
    static const std::vector<std::string>& delayQueue() { return _delayQueue; }

private:
    CSAudio() = default;
    friend struct CSAudioState;

    static inline std::vector<std::string> _delayQueue;
};

}  // namespace Common::Audio
