#pragma once

#include "bingo/common/client/views/Ball888Controller.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Coroutine;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenSpriteColor;
class CustomTweenScale;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

class LuckyPunchCharacterController;

// Halvane's ball set: the shared multiplier-ball set, and a squeezed extra ball that wins the
// whole card, the big cross or the super square may be a lucky punch: the big ball first shows a
// decoy from another column, the boxer beside it punches, and the real number comes out.
class Ball888Controller : public Client::Ball888Controller {
public:
    // The chance that a ball eligible for it gets the lucky punch.
    static constexpr float kLuckyPunchChance = 0.6f;

    engine::Ref<LuckyPunchCharacterController> luckyPunchCharacter;
    engine::Ref<Common::CustomTweenScale> LuckyPunchTexture;
    engine::Ref<Common::CustomTweenSpriteColor> m_SqueezeBigBallRing;

    bool m_IsLuckyPunch = false;
    int32_t m_CurrentLuckyPunchNumber = 0;

    Ball888Controller() = default;
    Ball888Controller(const Ball888Controller& other);

    void SwitchReadyLuckyPunch(bool value);
    void IgnoreSFX() override;
    void EnableSqueezeBonusDecorator() override;
    void DisableSqueezeBonusDecorator() override;
    // The lucky punch's ready pose ends with the extra balls; the squeeze hint, and the pose with
    // it, with the round's settlement.
    void extraBallsEnded() override { SwitchReadyLuckyPunch(false); }
    void settlementEnded() override { DisableSqueezeBonusDecorator(); }
    // The squeeze gone, the lucky punch is no longer ready, though the hint may stay.
    void SqueezeHintLapsed() override { SwitchReadyLuckyPunch(false); }
    void DisplayRemainExtraBall(const std::vector<Client::BallEnterData>& records) override;
    // What the big ball shows now: the decoy during a lucky punch, else the ball's number.
    int32_t ShownNumber() const { return shownNumber_; }
    void ChangeBigBallSpriteByNumber(int32_t number) override;
    std::string Describe() const override;

protected:
    // The cabinet's Extra Ball button reveals a squeezed ball at once, as the buy button does.
    void Update() override;
    void StartManualSqueeze(const Client::BallEnterData& data) override;
    void EndManualSqueeze(float wait) override;

private:
    // A decoy from another column than `real`, not drawn yet; 0 when none is left.
    int32_t DrawDecoy(int32_t real) const;
    bool IsOpenedValue(int32_t number) const;
    engine::Coroutine SqueezeToLuckyPunch();

    int32_t shownNumber_ = 0;
    bool punching_ = false;
};

}  // namespace Korvane::Bingo::Halvane
