/*
 * Wraps one platform video player, created at the first load, kept for later loads and let go on
 * unload, on a failed load or on destruction. Playback calls pass straight through to it; without
 * a player they do nothing, or answer 0 or false. The volume given to SetVolume is stored here and
 * applied again at each load, so it may be set before there is a movie.
 */
#include "bingo/common/client/views/MoviePlayer.h"

#include "bingo/base/PBDebug.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/sdk/Platform.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::MoviePlayer, "Korvane.Bingo.Client.MoviePlayer") {
    using C = Korvane::Bingo::Client::MoviePlayer;
    type.Base<Behaviour>().Field("_useNativeFormat", &C::_useNativeFormat).Field("_forceUpdate", &C::_forceUpdate);
}

namespace Korvane::Bingo::Client {

// A copy opens its own movie.
MoviePlayer::MoviePlayer(const MoviePlayer& other)
    : Behaviour(other),
      _useNativeFormat(other._useNativeFormat),
      _forceUpdate(other._forceUpdate),
      _volume(other._volume) {}

Rect MoviePlayer::GetFitRect(const Rect& targetRect, float sourceWidth, float sourceHeight, ScaleMode scale) {
    // A source without a size would divide by zero below, so it gets the whole target.
    if (scale == ScaleMode::StretchToFill || sourceWidth <= 0 || sourceHeight <= 0) return targetRect;
    const float wide = targetRect.width / sourceWidth, tall = targetRect.height / sourceHeight;
    // A 200 by 100 source in a 100 by 100 target at the origin has the factors 0.5 and 1. Cropping
    // takes 1 and gives 200 by 100 at x -50; fitting takes 0.5 and gives 100 by 50 at y 25.
    const float factor = scale == ScaleMode::ScaleAndCrop ? std::max(wide, tall) : std::min(wide, tall);
    const float width = factor * sourceWidth, height = factor * sourceHeight;
    return Rect{targetRect.x + (targetRect.width - width) * 0.5f, targetRect.y + (targetRect.height - height) * 0.5f,
                width, height};
}

bool MoviePlayer::LoadMovie(bool, const std::string& filename) {
    _filename = filename;
    if (!_moviePlayer) _moviePlayer = sdk::Platform::CreateVideoPlayer();
    if (!_moviePlayer) {
        PBDebug::LogWarning("Couldn't load movie " + filename);
        return false;
    }
    // Set before the load, so the movie waits for Play whatever the first argument says.
    _moviePlayer->SetAutoPlay(false);
    _moviePlayer->SetLoop(true);
    _moviePlayer->Load(filename);
    if (_moviePlayer->state() == sdk::MediaPlayerState::ERROR) {
        PBDebug::LogWarning("Couldn't load movie " + filename);
        // Dropping the failed player puts later calls on the no-movie path and makes the next load
        // create a fresh one.
        UnloadMovie();
        return false;
    }
    _moviePlayer->SetVolume(_volume);
    PBDebug::Log(NetFormat::Format("DurationSeconds:{0}", _moviePlayer->length()));
    return true;
}

void MoviePlayer::UnloadMovie() {
    if (!_moviePlayer) return;
    _moviePlayer->Unload();
    _moviePlayer.reset();
}

void MoviePlayer::Play() {
    if (_moviePlayer) _moviePlayer->Play();
}
void MoviePlayer::Stop() {
    if (_moviePlayer) _moviePlayer->Stop();
}
double MoviePlayer::PositionSeconds() const { return _moviePlayer ? _moviePlayer->time() : 0; }
void MoviePlayer::SetPositionSeconds(double seconds) {
    if (_moviePlayer) _moviePlayer->SetTime(seconds);
}
double MoviePlayer::DurationSeconds() const { return _moviePlayer ? _moviePlayer->length() : 0; }
bool MoviePlayer::IsPlaying() const { return _moviePlayer && _moviePlayer->isPlaying(); }
void MoviePlayer::SetVideoLoop(bool loop) {
    if (_moviePlayer) _moviePlayer->SetLoop(loop);
}
void MoviePlayer::SetMovieVolume(float volume) {
    // Reaches the current player only. The stored volume is unchanged and comes back with the next
    // load.
    if (_moviePlayer) _moviePlayer->SetVolume(volume);
}
void MoviePlayer::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_moviePlayer) _moviePlayer->SetVolume(_volume);
}

}  // namespace Korvane::Bingo::Client
