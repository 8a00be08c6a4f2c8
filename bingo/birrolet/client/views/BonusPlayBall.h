#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace Korvane::Bingo::Birrolet {

// One ball of the bonus pool. Launched towards its slot, it asks the manager first whether it
// hits an expanding cell (then it holds for the expanding sequence), then has its number called
// (it holds while the manager shows what it won), lets the next ball go a moment after it moves
// again, and says when it has arrived. The manager's pause only clears and sets its moving flag.
class BonusPlayBall : public engine::Behaviour {
public:
    using Callback = std::function<bool(BonusPlayBall*)>;

    void SetCallbackFunction(Callback hitCB, Callback recahCB, Callback pnbCB, Callback centerCB);
    // The ball's pose as it stands becomes its home, at depth Z (the three rows of waiting
    // balls), and the ball goes there.
    void SetBeginPositionZ(float Z);
    // Only the first inTarget entries of ts are flown to; a shorter list keeps the longer one.
    void SetBallData(int32_t iBallID, int32_t iRoundBallID, int32_t iBallNumber, int32_t inTarget,
                     const std::vector<engine::Transform*>& ts, std::shared_ptr<engine::AudioClip> dealClip,
                     std::shared_ptr<engine::AudioClip> hitClip);
    // A ball that hits an expanding cell flies with its picture and number hidden.
    void PlayBall(bool isExpandCell);
    void ResetBall();
    void StopBall() { m_beUpdate = false; }
    void ResumeBall() { m_beUpdate = true; }
    void SwitchViewType(bool type);

    bool IsPlaying() const { return m_bePlaying; }
    bool IsMoving() const { return m_beUpdate; }
    // Called and held until the manager has shown what it won.
    bool IsHitting() const { return m_HitPlayed && !m_beUpdate; }
    // Its number has been called in this flight.
    bool IsCalled() const { return m_HitPlayed; }
    bool IsShowingView() const { return viewShown_; }
    int32_t GetPoolBallID() const { return m_iBallID; }
    int32_t GetBallID() const { return m_iBallIDInRound; }
    int32_t GetBallNumber() const { return m_iBallNumber; }
    int32_t GetCurrentHitPattern() const { return m_iCurrentHitPattern; }
    void AddCurrentHitPattern() { ++m_iCurrentHitPattern; }

    // Scene values.
    float m_fSpeedMul = 1;
    // Scene units a second.
    float m_fMaxMove = 3000;
    float m_fPlayHitTime = 0.03f;
    float m_fPlayNextTime = 0.05f;
    engine::Ref<engine::SpriteRenderer> m_BallSprite;
    engine::Ref<engine::TextMesh> m_BallText;

protected:
    void Awake() override;
    void Update() override;

private:
    // Before the ball has woken, its pose as it stands is its home.
    void RecordHome();
    // The first check (true when the manager holds the ball for it) and the call, each made once.
    bool FirstCheckHolds();
    void Call();
    void ReleaseNext();

    int32_t m_inTarget = 0;
    int32_t m_iCurrentTarget = -1;
    std::vector<engine::Ref<engine::Transform>> m_Targets;
    bool m_beUpdate = false;
    bool m_bePlaying = false;
    bool m_bPlayNext = false;
    bool homeRecorded_ = false;
    bool viewShown_ = true;
    // Local to the pool's parent: the bonus scene moves with the cameras.
    engine::Vector3 m_OriRotation, m_OriPosition, m_OriScale{1, 1, 1};
    int32_t m_iBallID = -1;
    int32_t m_iBallIDInRound = 0;
    int32_t m_iBallNumber = 0;
    float m_fCurrentTime = 0;
    bool m_HitPlayed = false;
    bool m_ExpandPlayed = false;
    Callback m_PlayHitCB, m_PlayHitCenterCB, m_ReachedTargetCB, m_PlayNextCB;
    std::shared_ptr<engine::AudioClip> m_DealClip, m_HitClip;
    int32_t m_iCurrentHitPattern = 0;
};

}  // namespace Korvane::Bingo::Birrolet
