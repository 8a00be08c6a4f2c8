#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sdk/IVideoPlayer.h"

#include <memory>
#include <string>
#include <vector>

// The video playback component a streaming panel carries: a platform player configured by its
// target objects, file name, auto-play and loop flags. Setting the file name loads it.
class VideoPlayback : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_TargetMaterial;
    bool m_bAutoPlay = true;
    bool m_bLoop = false;

    VideoPlayback() = default;
    VideoPlayback(const VideoPlayback& other)
        : Behaviour(other),
          m_TargetMaterial(other.m_TargetMaterial),
          m_bAutoPlay(other.m_bAutoPlay),
          m_bLoop(other.m_bLoop) {}

    const std::string& m_strFileName() const { return fileName_; }
    void SetFileName(const std::string& fileName);
    void SetLoop(bool loop);
    engine::sdk::MediaPlayerState GetCurrentState() const;
    void Stop();
    void UnLoad();
    engine::sdk::IVideoPlayer* player() const { return player_.get(); }

private:
    std::shared_ptr<engine::sdk::IVideoPlayer> player_;
    std::string fileName_;
};
