#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

// Drives every animator of a list with the triggers "Ready", "Play" and "Stop".
class AnimManagerBasic : public engine::Behaviour {
public:
    enum class TriggerState { Ready = 0, Play = 1, Stop = 2 };

    std::vector<engine::Ref<engine::Animator>> animators;
    std::string m_Note;

    AnimManagerBasic() = default;
    AnimManagerBasic(const AnimManagerBasic& other) : Behaviour(other), animators(other.animators), m_Note(other.m_Note) {}

    virtual void Ready();
    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return _isPlaying; }
    std::string AnimState() const;

protected:
    void Fire(TriggerState state, bool playing);

    TriggerState _animState = TriggerState::Ready;
    bool _isPlaying = false;
};

// The lobby's bonus text: a plus sign and the amount won, whose animation launches the coin
// fly-in and then ends it.
class BonusTextAnimMag : public AnimManagerBasic {
public:
    // Launches the coin fly-in under `parent`; the reward features install it. Arguments: reward
    // effect type, start, end (may be none), turn direction, money-count and finished callbacks.
    using CoinLauncher = std::function<void(engine::Transform* parent, int32_t rewardFX, engine::Transform* start, engine::Transform* end,
                                            engine::Vector2 turnDir, std::function<void()> scrollMoney, std::function<void()> finished)>;
    static void SetCoinLauncher(CoinLauncher launcher);
    // The light-effect position of a reward effect type, from the coin-flight geometry.
    static void SetLightPositionOf(std::function<engine::Vector3(int32_t rewardFX)> positionOf);

    static constexpr int32_t CustomStartPos = 7;
    static constexpr int32_t CustomStartEndPos = 8;

    std::function<void()> MotionFinishCallBack;
    std::function<void()> ScrollMoney;
    int32_t rewardFX = 0;
    engine::Ref<engine::RectTransform> lightFXPos;
    engine::Ref<engine::RectTransform> coinEndPos;
    engine::Vector2 coinTurnDir;

    BonusTextAnimMag() = default;
    BonusTextAnimMag(const BonusTextAnimMag& other)
        : AnimManagerBasic(other), rewardFX(other.rewardFX), lightFXPos(other.lightFXPos), coinEndPos(other.coinEndPos),
          coinTurnDir(other.coinTurnDir) {}

    void Play() override;
    void Stop() override;
    void SetLightFXPos();
    void SetLightFXPos(engine::Transform* startPos);
    void SetLightFXPos(engine::Transform* startPos, engine::Transform* endPos, engine::Vector2 turnDir);
    void PlayCollectCoin();
};

// Forwards the bonus text's animation events from a child object.
class AnimConnect : public engine::Behaviour {
public:
    engine::Ref<BonusTextAnimMag> bonusTextAnimMag;

    AnimConnect() = default;
    AnimConnect(const AnimConnect& other) = default;

    void Play();
    void Stop();
    void PlayCollectCoin();
};

// Fires one trigger every `delayTime` seconds while enabled.
class AutoTriggerAnimatorView : public engine::Behaviour {
public:
    std::string triggerName;
    float delayTime = 0;

    AutoTriggerAnimatorView() = default;
    AutoTriggerAnimatorView(const AutoTriggerAnimatorView& other) : Behaviour(other), triggerName(other.triggerName), delayTime(other.delayTime) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Repeat();
    engine::Ref<engine::Animator> animator;
};
