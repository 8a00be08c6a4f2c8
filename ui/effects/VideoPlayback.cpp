/*
 * Wraps a platform video player that is created on the first SetFileName. Before that, or when the
 * platform offers none, the controls do nothing and the state reads NOT_READY.
 */
#include "ui/effects/VideoPlayback.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/Platform.h"

using engine::sdk::MediaPlayerState;

ENGINE_TYPE(VideoPlayback, "VideoPlayback") {
    type.Base<engine::Behaviour>()
        .Field("m_TargetMaterial", &VideoPlayback::m_TargetMaterial)
        .Field("m_bAutoPlay", &VideoPlayback::m_bAutoPlay)
        .Field("m_bLoop", &VideoPlayback::m_bLoop);
}

void VideoPlayback::SetFileName(const std::string& fileName) {
    fileName_ = fileName;
    // One player is kept and reused for later files.
    if (!player_) player_ = engine::sdk::Platform::CreateVideoPlayer();
    if (!player_) return;
    // The flags go to the player before Load, so they are in place when loading begins.
    player_->SetAutoPlay(m_bAutoPlay);
    player_->SetLoop(m_bLoop);
    player_->Load(fileName);
}

void VideoPlayback::SetLoop(bool loop) {
    m_bLoop = loop;
    if (player_) player_->SetLoop(loop);
}

MediaPlayerState VideoPlayback::GetCurrentState() const {
    return player_ ? player_->state() : MediaPlayerState::NOT_READY;
}

void VideoPlayback::Stop() {
    if (player_) player_->Stop();
}

void VideoPlayback::UnLoad() {
    if (player_) player_->Unload();
}
