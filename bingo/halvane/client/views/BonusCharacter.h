#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class Coroutine;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The player's boxer: the sound of each punch, a moment after the move starts.
class BonusCharacter : public engine::Behaviour {
public:
    static constexpr float kSoundDelay = 0.3f;

    // Scene values: a miss, a hit, the last hit of a lost level, a critical hit, the knock-out.
    std::shared_ptr<engine::AudioClip> Sound_BonusHitMiss, Sound_BonusHit01, Sound_BonusHit02, Sound_BonusHit03,
        Sound_BonusHitOutclass;

    void PlaySound(bool isMiss, bool isFinalBallAndLastAni, bool isBossDefeat, bool isCriticalScore);

protected:
    void Awake() override;

private:
    engine::Coroutine PlaySoundLater(bool isMiss, bool isFinalBallAndLastAni, bool isBossDefeat,
                                     bool isCriticalScore);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<engine::AudioSource> audio_;
};

}  // namespace Korvane::Bingo::Halvane
