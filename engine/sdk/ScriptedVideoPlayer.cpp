#include "engine/sdk/ScriptedVideoPlayer.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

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
}

void ScriptedVideoPlayer::Unload() {
    Record("Unload");
    url_.clear();
    state_ = MediaPlayerState::NOT_READY;
    loading_ = false;
    playRequested_ = false;
    length_ = 0;
    time_ = 0;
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

}  // namespace engine::sdk
