/*
 * Sets the audio listener's volume to 0 or 1, and leaves it alone when the current scene is not
 * "BingoBase".
 */
#include "bingo/host/KorvaneBingoAudioManger.h"

#include "bingo/host/SceneRecorder.h"
#include "engine/audio/AudioListener.h"

namespace Korvane::Bingo {

void KorvaneBingoAudioManger::Mute() {
    if (SceneRecorder::SceneRecorder::GetCurrentScene() == "BingoBase") engine::AudioListener::SetVolume(0);
}

void KorvaneBingoAudioManger::PlaySound() {
    if (SceneRecorder::SceneRecorder::GetCurrentScene() == "BingoBase") engine::AudioListener::SetVolume(1);
}

}  // namespace Korvane::Bingo
