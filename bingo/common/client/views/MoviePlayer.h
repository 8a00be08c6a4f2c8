#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/IVideoPlayer.h"
#include "engine/ui/GUI.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Bingo::Client {

// One demo video over the platform's video player (which the platform steps every frame), loaded
// looping.
class MoviePlayer : public engine::Behaviour {
public:
    using ScaleMode = engine::ScaleMode;

    std::string _filename;
    bool _useNativeFormat = true;
    bool _forceUpdate = false;

    MoviePlayer() = default;
    MoviePlayer(const MoviePlayer& other);

    // The source size scaled into the target as the mode says, centred.
    static engine::Rect GetFitRect(const engine::Rect& targetRect, float sourceWidth, float sourceHeight,
                                   ScaleMode scale);

    bool LoadMovie(bool autoPlay, const std::string& filename);
    void UnloadMovie();
    void Play();
    void Stop();
    double PositionSeconds() const;
    void SetPositionSeconds(double seconds);
    double DurationSeconds() const;
    bool IsPlaying() const;
    void SetVideoLoop(bool loop);
    void SetMovieVolume(float volume);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    engine::sdk::IVideoPlayer* MovieInstance() const { return _moviePlayer.get(); }
    // The current frame; none without a loaded movie.
    std::shared_ptr<engine::Texture2D> OutputTexture() const {
        return _moviePlayer ? _moviePlayer->OutputTexture() : nullptr;
    }

protected:
    void OnDestroy() override { UnloadMovie(); }

private:
    std::shared_ptr<engine::sdk::IVideoPlayer> _moviePlayer;
    float _volume = 1;
};

}  // namespace Korvane::Bingo::Client
