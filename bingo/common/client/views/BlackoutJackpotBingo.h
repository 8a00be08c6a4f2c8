#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/CustomTweenFloat.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/TextMesh.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Bingo::Client {

// The blackout-jackpot presentation: the winner board rises with fireworks and two sounds, then
// rolls the won amount up; the roll and the fireworks hold while the machine is locked.
class BlackoutJackpotBingo : public engine::Behaviour, public INotification {
public:
    engine::Ref<engine::GameObject> WinnderBoard;
    engine::Ref<engine::TextMesh> Score;
    int32_t m_iBlackoutJackpotScore = 0;
    float BlackoutJackpotWaitSecond = 5;
    std::shared_ptr<engine::AudioClip> sound_MiniMegaBingoBoard, sound_MiniMegaBingoOs;
    engine::Ref<engine::ParticleSystem> FireWorks;
    float m_fAudioLenght = 0;
    engine::Ref<Common::CustomTweenFloat> m_JackPotScoreRolling;
    // Only its length is used: the count-up runs for it less BlackoutJackpotWaitSecond.
    std::shared_ptr<engine::AudioClip> sound_BlackoutJackpotLenght;

    BlackoutJackpotBingo() = default;
    BlackoutJackpotBingo(const BlackoutJackpotBingo& other);

    void OnNotify(const Notification&) override {}
    void HitBlackoutJackpot(int32_t amount);
    void PlayBlackoutJackpot();
    void StopBlackoutJackot();
    void Set30BallBingoAudioLenght(float length) { m_fAudioLenght = length; }
    float BlackoutJackpotSecond() const { return BlackoutJackpotWaitSecond; }
    void PlaySound_MiniMegaBingoOs();
    void SetJackpotScore();
    // A step of the count as the board shows it: the whole credits nearest the value.
    static std::string ScoreText(float value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void MachineLockChanged(bool locked);
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Delegate<void(bool)> lockListener_;
    // From the board's rise to StopBlackoutJackot: an unlock resumes the fireworks only then.
    bool showing_ = false;
};

}  // namespace Korvane::Bingo::Client
