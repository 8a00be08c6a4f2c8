#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <functional>
#include <string>

// One named state of a visual effect, with its own id; it decides when it has finished.
class EffectStateBase : public engine::Behaviour {
public:
    EffectStateBase() = default;
    EffectStateBase(const EffectStateBase& other) : Behaviour(other) {}

    virtual int32_t EffectId() const = 0;
    virtual void OnPlay() = 0;
    virtual void OnStop() = 0;
    virtual void OnSkip() = 0;
    virtual void OnAnimatorStateExit(const std::string& stateName) { (void)stateName; }

    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool value) { isPlaying_ = value; }
    void Play(std::function<void()> onPlayEnd);
    void Stop();
    void Skip();
    // For states to call when they have ended.
    void OnEffectFinished();

private:
    friend class EffectBase;
    std::function<void()> _onPlayEnd;
    bool isPlaying_ = false;
};
