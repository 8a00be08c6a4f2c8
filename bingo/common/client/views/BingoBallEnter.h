#pragma once

#include "bingo/common/client/views/BallEnterData.h"
#include "engine/anim/Animation.h"
#include "engine/input/Collider.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"

#include <string>
#include <utility>
#include <vector>

namespace Korvane::Bingo::Common {
class CustomTimmerMethodsWithLock;
}

namespace Korvane::Bingo::Client {

class BallController;

// Stored in scene files; do not renumber.
enum class BallEnterDirection : int32_t { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };

// One ball position of the ball set: flies its ball in with the entry clip, stops it there while
// the patterns it completes are announced, and tells the ball set (its parent) when it has
// arrived. On the extra-ball positions it is also the touchable extra ball.
class BingoBallEnter : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> numberSprite;
    // The touchable part of an extra-ball position; dealt positions have none.
    engine::Ref<engine::Collider> buttonCollider;
    // The extra-ball effects ("ExtraBallShow", "ExtraBallLight", "WildBallShow") on a child of
    // an extra-ball position; shown and hidden as that child's active flag. Optional.
    engine::Ref<engine::Animation> animatedSprite;
    BallEnterDirection ballEnterDirection = BallEnterDirection::BottomLeft;
    // Where on its entry clip the ball crosses its resting place, as a share of the clip.
    float arriveAt = 0.8f;
    // The position's clips stand still while the machine is locked and go on at their own
    // speeds when it is unlocked.
    bool holdsClipsWhileLocked = false;
    // A position restored out of play (number -1) also loses its button, so nothing lights it as
    // a ball for sale.
    bool outOfPlayLosesButton = false;

    BallEnterData m_clsData;
    engine::Ref<engine::Transform> m_tfScatter;
    int32_t m_iIndex = -1;
    float m_fOriginSpeed = 1.0f;
    bool shouldSlow = false;
    engine::Vector3 originPosition;

    BingoBallEnter() = default;
    BingoBallEnter(const BingoBallEnter& other);

    // The sprite button of an extra-ball position, held as its state.
    bool buttonEnabled() const { return buttonEnabled_; }
    const std::string& buttonSpriteName() const { return buttonSprite_; }
    const std::string& numberSpriteName() const;
    // The extra-ball effect last started ("ExtraBallLight", "WildBallShow", ...), empty for none;
    // also kept on positions without an animated sprite.
    const std::string& effect() const { return effect_; }
    // False when the entry clips are missing; the position then stays where it is.
    bool usable() const { return usable_; }
    // The entry clip now playing (turbo or default), or null.
    engine::AnimationState* EntryState() const;

    virtual void SetData(const BallEnterData& data);
    virtual void SetDataForRecovery(const BallEnterData& data);
    virtual void SetGameEndData(const BallEnterData& data);
    virtual void SetExtraBallData(const BallEnterData& data);
    void SetSpeed(float rate) { m_fOriginSpeed = rate; }
    void ChangeSpeed(float rate);
    virtual void Play(bool queued);
    virtual void PlayNamed(const std::string& animationName);
    virtual void Stop();
    virtual void StandBy();
    virtual void RecoverToWildBall();
    // At its place: stops for its patterns, or reports its arrival and rests there.
    virtual void ShowBallOnPosition();
    virtual void SetWildBall() { buttonEnabled_ = false; }
    void Slow(float seconds);
    void CancelSlow();
    void Normal();
    void CheckShouldSlow();
    void Reached();
    void BackToOriginPosition();
    void BackToOriginPositionDontStop();
    void StopPlayBlackjapot();
    void SetAgain() { SetExtraBallData(m_clsData); }
    void Reopen();
    void DrakRemainExtraBall();
    void Clicked();
    void PlayPump();
    void DisableButton();
    void OnMachineLockChanged(bool locked);

    static constexpr float kEffectScale = 0.4081f;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void SetUp();
    // The entry clip; unless `queued`, also the "ExtraBallShow" effect (its sprite shown first
    // when `showEffect`) and the touchable button.
    void PlayEntry(bool queued, bool showEffect);
    void SetNumberSprite(const std::string& name);
    bool Frozen() const;
    engine::Animation* animation() const { return animation_.Get(); }

private:
    void ShowBall(bool on);
    void PoseEntryAtEnd();
    void DropTimer(bool fire);
    void ShowAnimatedSprite(bool on);
    void ShowScaledAnimatedSprite();
    void PlayEffect(const std::string& name);

    engine::Ref<engine::Animation> animation_;
    engine::Ref<BallController> controller_;
    engine::Ref<Common::CustomTimmerMethodsWithLock> m_NormalTimmer;
    std::vector<engine::Ref<engine::Renderer>> m_Renderes;
    // The clip speeds held while the machine is locked.
    std::vector<std::pair<engine::AnimationState*, float>> m_LockingSpeed;
    bool lockSubscribed_ = false;
    std::string turboClip_;
    std::string buttonSprite_ = "00";
    std::string effect_;
    bool buttonEnabled_ = false;
    bool usable_ = false;
    // The entry clip was started and its arrival is not reported yet: a clip played once may end
    // within one long frame, past its resting instant.
    bool entering_ = false;
};

}  // namespace Korvane::Bingo::Client
