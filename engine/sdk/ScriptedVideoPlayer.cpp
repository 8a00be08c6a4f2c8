#include "engine/sdk/ScriptedVideoPlayer.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace engine::sdk {

namespace {

constexpr std::string_view kSource = "ScriptedVideoPlayer";

// Events fire inside Tick, so they get the same error boundary as other frame callbacks.
template <class F, class... Args>
void Fire(const F& event, const Args&... args) {
    ContainLogged(kSource, "event handler failed: ", [&] { CallIfSet(event, args...); });
}

}  // namespace

std::optional<double> VideoClipCatalog::LengthOf(const std::string& url) const {
    if (const auto* known = clips.Find(url)) return *known;
    return defaultLength;
}

ImageSize VideoClipCatalog::FrameSizeOf(const std::string& url) const {
    const ImageSize* known = frameSizes.Find(url);
    if (known && known->width > 0 && known->height > 0) return *known;
    return defaultFrameSize;
}

ScriptedVideoPlayer::ScriptedVideoPlayer(std::shared_ptr<const VideoClipCatalog> catalog)
    : catalog_(catalog ? std::move(catalog) : std::make_shared<const VideoClipCatalog>()) {}

void ScriptedVideoPlayer::Load(std::string url) {
    Record("Load", {url});
    url_ = std::move(url);
    state_ = MediaPlayerState::NOT_READY;
    loading_ = true;
    playRequested_ = false;
    length_ = 0;
    time_ = 0;
    frame_.reset();
}

void ScriptedVideoPlayer::Unload() {
    Record("Unload");
    url_.clear();
    state_ = MediaPlayerState::NOT_READY;
    loading_ = false;
    playRequested_ = false;
    length_ = 0;
    time_ = 0;
    frame_.reset();
}

void ScriptedVideoPlayer::Play() {
    Record("Play");
    switch (state_) {
        case MediaPlayerState::NOT_READY: playRequested_ = loading_; break;
        case MediaPlayerState::END:
        case MediaPlayerState::STOPPED: time_ = 0; [[fallthrough]];
        case MediaPlayerState::READY:
        case MediaPlayerState::PAUSED: state_ = MediaPlayerState::PLAYING; break;
        case MediaPlayerState::PLAYING:
        case MediaPlayerState::ERROR: break;
    }
}

void ScriptedVideoPlayer::Pause() {
    Record("Pause");
    if (state_ == MediaPlayerState::PLAYING) state_ = MediaPlayerState::PAUSED;
}

void ScriptedVideoPlayer::Stop() {
    Record("Stop");
    playRequested_ = false;
    if (state_ == MediaPlayerState::NOT_READY || state_ == MediaPlayerState::ERROR) return;
    state_ = MediaPlayerState::STOPPED;
    time_ = 0;
}

void ScriptedVideoPlayer::SetTime(double seconds) {
    Record("SetTime", {std::to_string(seconds)});
    if (length_ > 0) time_ = std::clamp(seconds, 0.0, length_);
}

void ScriptedVideoPlayer::Tick(float deltaSeconds) {
    if (loading_) {
        Prepare();  // the clip becomes ready one frame after it was asked for
        return;
    }
    if (state_ == MediaPlayerState::PLAYING && deltaSeconds > 0) Advance(deltaSeconds);
    if (frame_) PaintFrame();
}

void ScriptedVideoPlayer::Prepare() {
    loading_ = false;
    std::optional<double> length = catalog_->LengthOf(url_);
    if (!length || *length <= 0) {
        state_ = MediaPlayerState::ERROR;
        Fire(OnError, std::string("Cannot open ") + url_);
        return;
    }
    length_ = *length;
    const ImageSize size = catalog_->FrameSizeOf(url_);
    frame_ = std::make_shared<Texture2D>(size.width, size.height);
    frame_->name = url_;
    frame_->SetPixels(
        std::vector<Color>(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), Color::black()));
    paintedRow_ = -1;
    PaintFrame();
    state_ = autoPlay_ || playRequested_ ? MediaPlayerState::PLAYING : MediaPlayerState::READY;
    playRequested_ = false;
    Fire(OnReady);
}

void ScriptedVideoPlayer::Advance(double seconds) {
    time_ += seconds;
    if (time_ < length_) return;
    if (loop_) {
        time_ = std::fmod(time_, length_);
        return;
    }
    time_ = length_;
    state_ = MediaPlayerState::END;
    Fire(OnEnd);
}

// Only the rows that change are written, so a frame costs one or two rows of pixels.
void ScriptedVideoPlayer::PaintFrame() {
    const int32_t height = frame_->height();
    const double progress = length_ > 0 ? time_ / length_ : 0;
    const int32_t row = std::clamp(static_cast<int32_t>(progress * height), 0, height - 1);
    if (row == paintedRow_) return;
    if (paintedRow_ >= 0) PaintRow(paintedRow_, Color::black());
    PaintRow(row, Color::white());
    paintedRow_ = row;
}

void ScriptedVideoPlayer::PaintRow(int32_t row, const Color& color) {
    for (int32_t x = 0; x < frame_->width(); ++x) frame_->SetPixel(x, row, color);
}

}  // namespace engine::sdk
