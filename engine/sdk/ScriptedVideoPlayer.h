#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IVideoPlayer.h"
#include "engine/sdk/ScriptedService.h"

#include <memory>
#include <optional>

namespace engine::sdk {

// The clips the scripted players know: a length per url, or missing. Unknown urls play for
// `defaultLength` seconds.
struct VideoClipCatalog {
    double defaultLength = 10.0;
    OrderedMap<std::string, std::optional<double>> clips{};

    void SetClip(const std::string& url, double length) { clips.Set(url, length); }
    void SetMissing(const std::string& url) { clips.Set(url, std::nullopt); }
    std::optional<double> LengthOf(const std::string& url) const;
};

class ScriptedVideoPlayer : public IVideoPlayer, public ScriptedService {
public:
    explicit ScriptedVideoPlayer(std::shared_ptr<const VideoClipCatalog> catalog);

    void Load(std::string url) override;
    void Unload() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Tick(float deltaSeconds) override;

    MediaPlayerState state() const override { return state_; }
    std::string url() const override { return url_; }
    double length() const override { return length_; }
    double time() const override { return time_; }
    void SetTime(double seconds) override;
    bool isPlaying() const override { return state_ == MediaPlayerState::PLAYING; }
    bool autoPlay() const override { return autoPlay_; }
    void SetAutoPlay(bool autoPlay) override { autoPlay_ = autoPlay; }
    bool loop() const override { return loop_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    float volume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = volume; }

private:
    void Prepare();
    void Advance(double seconds);

    std::shared_ptr<const VideoClipCatalog> catalog_;
    MediaPlayerState state_ = MediaPlayerState::NOT_READY;
    std::string url_;
    bool loading_ = false;
    bool playRequested_ = false;
    double length_ = 0;
    double time_ = 0;
    bool autoPlay_ = true;
    bool loop_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine::sdk
