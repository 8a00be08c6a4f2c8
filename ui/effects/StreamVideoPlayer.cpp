/*
 * Play starts the PlayAsync coroutine, which sets up the playback component on the streaming panel
 * and waits while _playing is set. Update polls the player's state each frame and calls End once
 * the video is over, which clears _playing and runs the callback. The coroutine then wakes, keeps
 * the skip panel up for the hang time and hides it. StopAndUnload clears the same flags itself,
 * without going through End.
 */
#include "ui/effects/StreamVideoPlayer.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;
using engine::sdk::MediaPlayerState;

ENGINE_TYPE(StreamVideoPlayer, "StreamVideoPlayer") {
    type.Base<Behaviour>()
        .Field("videoContainer", &StreamVideoPlayer::videoContainer)
        .Field("skipPanel", &StreamVideoPlayer::skipPanel)
        .Field("hangAfterPlayEnd", &StreamVideoPlayer::hangAfterPlayEnd)
        .Field("playerSize", &StreamVideoPlayer::playerSize)
        .Field("StreamingPanel", &StreamVideoPlayer::StreamingPanel);
}

void StreamVideoPlayer::Play(const std::string& streamUrl, bool isLoop, std::function<void()> playEndCallBack) {
    if (_playing) return;
    _isLoop = isLoop;
    if (playEndCallBack) _playEndCallBack = std::move(playEndCallBack);
    StartCoroutine(PlayAsync(streamUrl));
}

Coroutine StreamVideoPlayer::PlayAsync(std::string streamUrl) {
    // _player stays set when a video ends by itself, so later plays stop here until StopAndUnload
    // has cleared it.
    if (_player) co_return;
    GameObject* panel = StreamingPanel.Get();
    VideoPlayback* player = panel ? panel->GetComponent<VideoPlayback>() : nullptr;
    if (!player) co_return;
    _player = player;
    player->m_TargetMaterial = {Ref<GameObject>(panel)};
    player->m_bAutoPlay = true;
    player->SetLoop(_isLoop);
    player->SetFileName(streamUrl);
    _checkEnd = false;
    _playing = true;
    _needHang = true;
    if (GameObject* skip = skipPanel.Get()) skip->SetActive(true);
    while (_playing) co_yield nullptr;
    // With the default of 2, the skip panel stays two seconds longer. A lost player or
    // StopAndUnload clears _needHang, and the panel is hidden without that wait.
    if (_needHang && hangAfterPlayEnd > 0) co_yield WaitForSeconds(hangAfterPlayEnd);
    if (GameObject* skip = skipPanel.Get()) skip->SetActive(false);
}

void StreamVideoPlayer::End() {
    _playing = false;
    if (_playEndCallBack) _playEndCallBack();
}

void StreamVideoPlayer::Update() {
    if (!_playing) return;
    VideoPlayback* player = _player.Get();
    if (!player) {
        // The streaming panel went away under the video.
        _needHang = false;
        End();
        return;
    }
    const MediaPlayerState state = player->GetCurrentState();
    // A failed or stopped player never reports END; it is over all the same.
    if (state == MediaPlayerState::ERROR || state == MediaPlayerState::STOPPED) {
        End();
        return;
    }
    // END counts only after PLAYING has been seen, so an END state read before playback begins
    // does not finish the new video at once.
    if (!_checkEnd) {
        if (state == MediaPlayerState::PLAYING) _checkEnd = true;
        return;
    }
    if (state == MediaPlayerState::END) End();
}

void StreamVideoPlayer::StopAndUnload() {
    VideoPlayback* player = _player.Get();
    if (!player) return;
    player->Stop();
    player->UnLoad();
    // The player was found on StreamingPanel, so this destroys that panel too; another play needs
    // a new one assigned.
    Object::Destroy(player->gameObject());
    _player = nullptr;
    _playing = false;
    _needHang = false;
}
