/*
 * Declares the bonus ball and the state its two flights share. m_beUpdate switches between moving
 * and holding, and StopBall and ResumeBall set it directly, while m_bPlayLockBall selects the path
 * flight or the flight to a locked cell. An owner sets callbacks and ball data before PlayBall and
 * can then poll IsPlaying and IsHitting.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

// One ball of the bonus pool: flies along its path to its slot, reports the moment its number
// hits the card, then holds until the manager resumes it.
class BonusPlayBall : public engine::Behaviour {
public:
    using Callback = std::function<bool(BonusPlayBall*)>;

    // Any callback may be empty; each is tested before its call, and the bool it returns is not
    // used.
    void SetCallbackFunction(Callback hitCB, Callback recahCB, Callback FLockCB, Callback pnbCB);
    void SetBallData(int32_t iBallID, int32_t iRoundBallID, int32_t iBallNumber, int32_t inTarget,
                     const std::vector<engine::Transform*>& ts, bool bLockball,
                     std::shared_ptr<engine::AudioClip> dealClip, std::shared_ptr<engine::AudioClip> hitClip);
    void PlayBall();
    void MoveToTarget();
    void ResumeBall() { m_beUpdate = true; }
    void StopBall() { m_beUpdate = false; }
    void PlayLockBall(engine::Transform* lockTarget);
    void ResetBall(bool bIncludeLock);

    bool IsPlaying() const { return m_bePlaying; }
    // m_HitPlayed stays set until the next PlayBall, so this also holds after the flight has
    // ended.
    bool IsHitting() const { return m_HitPlayed && !m_beUpdate; }
    // Returns the iRoundBallID given to SetBallData, while GetPoolBallID returns its iBallID.
    int32_t GetBallID() const { return m_iBallIDInRound; }
    int32_t GetPoolBallID() const { return m_iBallID; }
    int32_t GetBallNumber() const { return m_iBallNumber; }
    int32_t GetCurrentHitPattern() const { return m_iCurrentHitPattern; }
    void AddCurrentHitPattern() { ++m_iCurrentHitPattern; }
    const std::shared_ptr<engine::AudioClip>& HitClip() const { return m_HitClip; }

    // Scene values.
    float m_fSpeedMul = 1;
    // Units per second, scaled by m_fSpeedMul in Awake.
    float m_fMaxMove = 3000;
    float m_fMaxMoveLock = 3000;
    // Seconds of flight before the hit is reported, unless the ball reaches its last target
    // sooner.
    float m_fPlayHitTime = 0.03f;
    float m_fPlayNextTime = 0.0001f;
    // The ball's face, in the colour of its number's column.
    engine::Ref<engine::SpriteRenderer> m_BallSprite;
    engine::Ref<engine::TextMesh> m_BallText;

protected:
    void Awake() override;
    void Update() override;

private:
    void StepLockFlight(float dt);
    void StepFlight(float dt);

    // Equals the size of m_Targets once SetBallData has run.
    int32_t m_inTarget = 0;
    std::vector<engine::Ref<engine::Transform>> m_Targets;
    int32_t m_iCurrentTarget = -1;
    engine::Ref<engine::Transform> m_LockTarget;
    bool m_beUpdate = false;
    bool m_beLocked = false;
    bool m_bePlaying = false;
    bool m_bPlayNext = false;
    // Recorded in Awake and restored by ResetBall.
    engine::Vector3 m_OriRotation, m_OriPosition, m_OriScale{1, 1, 1};
    int32_t m_iBallID = -1;
    int32_t m_iBallIDInRound = 0;
    int32_t m_iBallNumber = 0;
    float m_fCurrentTime = 0;
    bool m_HitPlayed = false;
    bool m_bLockBall = false;
    bool m_bPlayLockBall = false;
    Callback m_PlayHitCB, m_ReachedTargetCB, m_FinishLockCB, m_PlayNextCB;
    std::shared_ptr<engine::AudioClip> m_DealClip, m_HitClip;
    // Counted up from outside and zeroed by SetBallData and ResetBall.
    int32_t m_iCurrentHitPattern = 0;
};

}  // namespace Korvane::Bingo::Quenmoor
