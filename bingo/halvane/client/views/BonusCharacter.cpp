#include "bingo/halvane/client/views/BonusCharacter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusCharacter, "Korvane.Bingo.Halvane.BonusCharacter") {
    using C = BonusCharacter;
    type.Base<engine::Behaviour>()
        .Field("Sound_BonusHitMiss", &C::Sound_BonusHitMiss)
        .Field("Sound_BonusHit01", &C::Sound_BonusHit01)
        .Field("Sound_BonusHit02", &C::Sound_BonusHit02)
        .Field("Sound_BonusHit03", &C::Sound_BonusHit03)
        .Field("Sound_BonusHitOutclass", &C::Sound_BonusHitOutclass);
}

void BonusCharacter::Awake() {
    audio_ = GetComponent<engine::AudioSource>();
    if (!audio_) audio_ = gameObject()->AddComponent<engine::AudioSource>();
    audio_->playOnAwake = false;
}

void BonusCharacter::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && audio_) audio_->PlayOneShot(clip);
}

void BonusCharacter::PlaySound(bool isMiss, bool isFinalBallAndLastAni, bool isBossDefeat, bool isCriticalScore) {
    StartCoroutine(PlaySoundLater(isMiss, isFinalBallAndLastAni, isBossDefeat, isCriticalScore));
}

engine::Coroutine BonusCharacter::PlaySoundLater(bool isMiss, bool isFinalBallAndLastAni, bool isBossDefeat,
                                                 bool isCriticalScore) {
    co_yield engine::WaitForSeconds(kSoundDelay);
    if (isMiss)
        Play(Sound_BonusHitMiss);
    else if (!isFinalBallAndLastAni)
        Play(isCriticalScore ? Sound_BonusHit03 : Sound_BonusHit01);
    else if (isBossDefeat)
        Play(Sound_BonusHitOutclass);
    // The boxer's own last blow of a lost level.
    if (isFinalBallAndLastAni && !isBossDefeat) Play(Sound_BonusHit02);
}

}  // namespace Korvane::Bingo::Halvane
