#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "ui/effects/VideoPlayback.h"

#include <functional>
#include <string>

// Plays one video on a streaming panel, with a skip panel up while it plays and for a short hang
// after it ends. A player that stops or fails ends the play as a finished one does, so the
// callback always comes.
class StreamVideoPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> videoContainer;
    engine::Ref<engine::GameObject> skipPanel;
    float hangAfterPlayEnd = 2;
    engine::Vector2 playerSize{1280, 800};
    engine::Ref<engine::GameObject> StreamingPanel;

    StreamVideoPlayer() = default;
    StreamVideoPlayer(const StreamVideoPlayer& other)
        : Behaviour(other),
          videoContainer(other.videoContainer),
          skipPanel(other.skipPanel),
          hangAfterPlayEnd(other.hangAfterPlayEnd),
          playerSize(other.playerSize),
          StreamingPanel(other.StreamingPanel) {}

    void Play(const std::string& streamUrl, bool isLoop, std::function<void()> playEndCallBack = {});
    void StopAndUnload();
    bool playing() const { return _playing; }

protected:
    void Update() override;

private:
    engine::Coroutine PlayAsync(std::string streamUrl);
    void End();

    engine::Ref<VideoPlayback> _player;
    bool _playing = false;
    bool _checkEnd = false;
    bool _needHang = false;
    std::function<void()> _playEndCallBack;
    bool _isLoop = false;
};
