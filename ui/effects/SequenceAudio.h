#pragma once

#include "engine/object/Behaviour.h"

// One sound cue of a sequence, with a linear one-second fade.
class SequenceAudio : public engine::Behaviour {
public:
    bool startFadeIn = false;
    bool startFadeOut = false;
    bool startFadeOutStop = false;

    SequenceAudio() = default;
    SequenceAudio(const SequenceAudio& other) = default;

    void Pause();
    void Resume();
    void FadeInPlay();
    void FadeOutPause() { startFadeOut = true; }
    void FadeOutStop() { startFadeOutStop = true; }

protected:
    void Update() override;
};
