/*
 * Holds the volume factors and the clips that callers pick from by field, and declares the calls
 * that play them.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <memory>

namespace Korvane::Bingo::Common {

// The mini game's music on its own source and one-shot effects that overlap freely.
class MiniGameAudiosController : public engine::Behaviour {
public:
    // Scales both music and effects; the next two factors each apply to one kind only. At 1 a
    // factor changes nothing.
    float m_MainVolume = 1.0f;
    float m_EffectVolume = 1.0f;
    float m_BGMVolume = 1.0f;
    // A clip field may stay empty: PlayAudioEffect then plays nothing and LengthOf reports 0, so a
    // wait timed by it adds no delay.
    std::shared_ptr<engine::AudioClip> sound_AngelArcheryNormal;
    std::shared_ptr<engine::AudioClip> sound_AngelArcheryFinal;
    std::shared_ptr<engine::AudioClip> sound_ArrowFlyFinal;
    std::shared_ptr<engine::AudioClip> sound_NomberHitFinal;
    std::shared_ptr<engine::AudioClip> sound_NumberHitNormal;
    std::shared_ptr<engine::AudioClip> sound_AngelFly;
    std::shared_ptr<engine::AudioClip> sound_AngelSmile;
    std::shared_ptr<engine::AudioClip> sound_MiniGameNormalBGM;
    std::shared_ptr<engine::AudioClip> sound_MiniGameFinishBGM;
    std::shared_ptr<engine::AudioClip> Sound_MiniGameAllTargetOS;
    std::shared_ptr<engine::AudioClip> sound_MiniGameScoring;
    std::shared_ptr<engine::AudioClip> sound_MiniGameScoringEnd;

    MiniGameAudiosController() = default;
    // Copies share the clip objects through their pointers; no audio data is duplicated.
    MiniGameAudiosController(const MiniGameAudiosController& other) = default;

    void PlayAudioEffect(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayBGM(const std::shared_ptr<engine::AudioClip>& clip);
    void StopBGM();
    // A clip's length, 0 for a missing clip.
    static float LengthOf(const std::shared_ptr<engine::AudioClip>& clip) { return clip ? clip->length() : 0.0f; }
};

}  // namespace Korvane::Bingo::Common
