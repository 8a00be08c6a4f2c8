#pragma once

#include "engine/render/Texture2D.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::sdk {

// Numbered as the playback plug-in numbers them.
enum class MediaPlayerState { NOT_READY = 0, READY = 1, END = 2, PLAYING = 3, PAUSED = 4, STOPPED = 5, ERROR = 6 };

// One video player. It runs on the engine's clock: Tick advances it, and its events fire inside
// Tick. A looping clip wraps around and never reaches END.
class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;

    std::function<void()> OnReady;
    std::function<void()> OnEnd;
    std::function<void(const std::string& error)> OnError;

    // NOT_READY until a later tick makes it READY (PLAYING with auto-play) or ERROR.
    virtual void Load(std::string url) = 0;
    virtual void Unload() = 0;
    virtual void Play() = 0;  // resumes when paused, starts again after END or STOPPED
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Tick(float deltaSeconds) = 0;

    virtual MediaPlayerState state() const = 0;
    virtual std::string url() const = 0;
    virtual double length() const = 0;  // seconds; 0 until READY
    virtual double time() const = 0;
    virtual void SetTime(double seconds) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool autoPlay() const = 0;
    virtual void SetAutoPlay(bool autoPlay) = 0;
    virtual bool loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual float volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    // The current frame at the clip's pixel size, updated in place as the clip plays; null until
    // READY and after Unload.
    virtual std::shared_ptr<Texture2D> OutputTexture() const = 0;
};

}  // namespace engine::sdk
