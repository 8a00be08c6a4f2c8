/*
 * Stands in for video playback with a table of clip lengths and frame sizes. The player holds the
 * catalog through a shared pointer to const, so several players can read one catalog and none can
 * change it through that pointer. The getters defined here return stored fields and change
 * nothing.
 */
#pragma once

#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IVideoPlayer.h"
#include "engine/sdk/ScriptedService.h"

#include <memory>
#include <optional>

namespace engine::sdk {

// The clips the scripted players know: a length per url, or missing, and a frame size. Unknown
// urls play for `defaultLength` seconds; clips without a size have `defaultFrameSize`.
struct VideoClipCatalog {
    double defaultLength = 10.0;
    ImageSize defaultFrameSize{320, 180};
    // An absent url is unknown and an entry holding nullopt is missing, so a lookup has to keep
    // the two apart.
    OrderedMap<std::string, std::optional<double>> clips{};
    OrderedMap<std::string, ImageSize> frameSizes{};

    // Leaves frameSizes alone: a url first set with 640 by 360 and then set again by length keeps
    // that size.
    void SetClip(const std::string& url, double length) { clips.Set(url, length); }
    void SetClip(const std::string& url, double length, ImageSize frameSize) {
        clips.Set(url, length);
        frameSizes.Set(url, frameSize);
    }
    void SetMissing(const std::string& url) { clips.Set(url, std::nullopt); }
    std::optional<double> LengthOf(const std::string& url) const;
    ImageSize FrameSizeOf(const std::string& url) const;
};

// Its frames show a white row on black that climbs from the bottom as the clip plays.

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
    // Derived from state_, so a play request or a load in progress does not count as playing by
    // itself.
    bool isPlaying() const override { return state_ == MediaPlayerState::PLAYING; }
    bool autoPlay() const override { return autoPlay_; }
    void SetAutoPlay(bool autoPlay) override { autoPlay_ = autoPlay; }
    bool loop() const override { return loop_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    float volume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = volume; }
    // Null until a frame texture has been stored; the caller then shares ownership of it.
    std::shared_ptr<Texture2D> OutputTexture() const override { return frame_; }

private:
    void Prepare();
    void Advance(double seconds);
    void PaintFrame();
    void PaintRow(int32_t row, const Color& color);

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
    std::shared_ptr<Texture2D> frame_;
    // Starts at -1, which equals no row counted from 0.
    int32_t paintedRow_ = -1;
};

}  // namespace engine::sdk
