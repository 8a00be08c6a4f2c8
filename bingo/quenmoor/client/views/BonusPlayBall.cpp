/*
 * Moves one bonus ball along a path of targets, frame by frame in Update. SetBallData loads path,
 * number and sounds, PlayBall starts the flight, and StepFlight pauses it at the hit until
 * ResumeBall lets it go on. A lock ball can then be sent to a card cell by PlayLockBall, which
 * switches Update to StepLockFlight. The owner learns of hit, next ball, arrival and finished lock
 * through callbacks, and ResetBall returns the ball to the place Awake recorded.
 */
#include "bingo/quenmoor/client/views/BonusPlayBall.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusPlayBall, "Korvane.Bingo.Quenmoor.BonusPlayBall") {
    using C = Korvane::Bingo::Quenmoor::BonusPlayBall;
    type.Base<engine::Behaviour>()
        .Field("m_fSpeedMul", &C::m_fSpeedMul)
        .Field("m_fMaxMove", &C::m_fMaxMove)
        .Field("m_fMaxMoveLock", &C::m_fMaxMoveLock)
        .Field("m_fPlayHitTime", &C::m_fPlayHitTime)
        .Field("m_fPlayNextTime", &C::m_fPlayNextTime)
        .Field("m_BallSprite", &C::m_BallSprite)
        .Field("m_BallText", &C::m_BallText);
}

namespace Korvane::Bingo::Quenmoor {

using engine::Vector3;

namespace {
// Ends exactly on the target instead of passing it: 100 away with a step of 60 leaves 40, and the
// next step lands.
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}
}  // namespace

void BonusPlayBall::Awake() {
    // The multiplier is applied once here, so later changes to m_fSpeedMul have no effect on the
    // flight.
    m_fMaxMove *= m_fSpeedMul;
    m_fMaxMoveLock *= m_fSpeedMul;
    m_OriRotation = transform()->eulerAngles();
    m_OriPosition = transform()->position();
    m_OriScale = transform()->localScale();
    m_iBallID = -1;
}

void BonusPlayBall::SetCallbackFunction(Callback hitCB, Callback recahCB, Callback FLockCB, Callback pnbCB) {
    m_PlayHitCB = std::move(hitCB);
    m_ReachedTargetCB = std::move(recahCB);
    m_FinishLockCB = std::move(FLockCB);
    m_PlayNextCB = std::move(pnbCB);
}

void BonusPlayBall::SetBallData(int32_t iBallID, int32_t iRoundBallID, int32_t iBallNumber, int32_t inTarget,
                                const std::vector<engine::Transform*>& ts, bool bLockball,
                                std::shared_ptr<engine::AudioClip> dealClip,
                                std::shared_ptr<engine::AudioClip> hitClip) {
    m_iBallID = iBallID;
    m_DealClip = std::move(dealClip);
    m_HitClip = std::move(hitClip);
    // The count is cut to the transforms given, so 5 asked for with 3 supplied becomes 3, and
    // m_Targets has exactly m_inTarget entries.
    m_inTarget = std::min<int32_t>(inTarget, static_cast<int32_t>(ts.size()));
    m_Targets.assign(ts.begin(), ts.begin() + m_inTarget);
    m_iBallIDInRound = iRoundBallID;
    m_iBallNumber = iBallNumber;
    // A number outside 1 to 90 leaves the face of the previous ball.
    if (iBallNumber >= 1 && iBallNumber <= 90) {
        if (m_BallSprite)
            m_BallSprite->SetSprite(Client::BallSprites::Named(Client::BallSprites::ColumnSpriteName(iBallNumber)));
        if (m_BallText) m_BallText->text = std::to_string(iBallNumber);
    }
    m_bLockBall = bLockball;
    m_iCurrentHitPattern = 0;
    m_bPlayLockBall = false;
    m_fCurrentTime = 0;
}

// The flight clock is zeroed in SetBallData, which therefore comes first.
void BonusPlayBall::PlayBall() {
    gameObject()->SetActive(true);
    m_beUpdate = true;
    m_HitPlayed = false;
    m_bPlayNext = false;
    m_iCurrentTarget = 0;
    m_beLocked = false;
    m_bePlaying = true;
    if (m_DealClip) {
        engine::AudioSource* source = GetComponent<engine::AudioSource>();
        if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(m_DealClip);
        source->Play();
    }
}

// Skips the flight and puts the ball straight on its last target, reporting arrival but no hit.
void BonusPlayBall::MoveToTarget() {
    gameObject()->SetActive(true);
    if (m_inTarget > 0 && m_Targets.back()) transform()->SetPosition(m_Targets.back()->position());
    transform()->SetLocalScale(m_OriScale);
    if (m_ReachedTargetCB) m_ReachedTargetCB(this);
}

void BonusPlayBall::PlayLockBall(engine::Transform* lockTarget) {
    if (!m_bLockBall) return;
    m_LockTarget = lockTarget;
    m_bPlayLockBall = true;
    m_beUpdate = true;
}

void BonusPlayBall::ResetBall(bool bIncludeLock) {
    // Lock balls stay where they are unless bIncludeLock is set.
    if (m_bLockBall && !bIncludeLock) return;
    transform()->SetPosition(m_OriPosition);
    transform()->SetEulerAngles(m_OriRotation);
    transform()->SetLocalScale(m_OriScale);
    m_bLockBall = m_bPlayLockBall = m_beLocked = false;
    m_bPlayNext = m_bePlaying = m_beUpdate = false;
    m_iCurrentHitPattern = 0;
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) source->Stop();
    gameObject()->SetActive(false);
}

void BonusPlayBall::Update() {
    if (!m_beUpdate) return;
    const float dt = engine::Time::deltaTime();
    if (m_bPlayLockBall)
        StepLockFlight(dt);
    else
        StepFlight(dt);
}

void BonusPlayBall::StepLockFlight(float dt) {
    if (m_beLocked || !m_LockTarget) return;
    const Vector3 target = m_LockTarget->position();
    Vector3 d = target - transform()->position();
    // Height is left out of the distance, so a ball directly above or below the cell counts as
    // arrived and is snapped onto it.
    d.y = 0;
    const float distance = d.magnitude();
    if (distance < 0.01f) {
        transform()->SetPosition(target);
        transform()->SetLocalScale(Vector3::one());
        if (m_FinishLockCB) {
            m_FinishLockCB(this);
            m_beUpdate = false;
            m_beLocked = true;
        }
        return;
    }
    PBDebug::Log((distance > m_fMaxMoveLock * dt ? "Out dist  " : "In dist  ") + std::to_string(distance) +
                 gameObject()->name());
    transform()->SetPosition(MoveTowards(transform()->position(), target, m_fMaxMoveLock * dt));
    const Vector3 scale = transform()->localScale();
    // Closes a share dt of the gap to full size: at 0.5 and a 0.02 s frame the scale becomes 0.51.
    transform()->SetLocalScale(scale + (Vector3::one() - scale) * std::min(dt, 1.0f));
}

// With 0.02 s frames and a hit time of 0.03 the clock reads 0, 0.02, 0.04, so on a long enough
// path the third frame reports the hit and holds the ball. After ResumeBall the clock runs from 0
// again, and the second frame asks for the next ball.
void BonusPlayBall::StepFlight(float dt) {
    if (m_HitPlayed && m_fCurrentTime > m_fPlayNextTime && !m_bPlayNext) {
        m_bPlayNext = true;
        if (m_PlayNextCB) m_PlayNextCB(this);
    } else if (!m_HitPlayed && m_fCurrentTime > m_fPlayHitTime) {
        if (m_PlayHitCB) m_PlayHitCB(this);
        m_HitPlayed = true;
        // Cleared after the callback, so a ResumeBall made inside it does not last; the owner has
        // to resume later.
        m_beUpdate = false;
        m_fCurrentTime = 0;
        return;
    }
    m_fCurrentTime += dt;
    if (m_iCurrentTarget < 0 || m_iCurrentTarget >= m_inTarget || !m_Targets[static_cast<size_t>(m_iCurrentTarget)]) {
        m_bePlaying = m_beUpdate = false;
        return;
    }
    const Vector3 point = m_Targets[static_cast<size_t>(m_iCurrentTarget)]->position();
    if ((point - transform()->position()).magnitude() < 0.01f) {
        const bool last = m_iCurrentTarget == m_inTarget - 1;
        // A path shorter than the hit time still reports its hit, on arrival. The target is not
        // advanced, so after ResumeBall the same arrival is met again and finishes the flight.
        if (last && !m_HitPlayed) {
            if (m_PlayHitCB) m_PlayHitCB(this);
            m_HitPlayed = true;
            m_beUpdate = false;
            return;
        }
        if (last) {
            // The flag keeps the next-ball call to one per flight, whether the clock or the
            // arrival comes first.
            if (!m_bPlayNext) {
                m_bPlayNext = true;
                if (m_PlayNextCB) m_PlayNextCB(this);
            }
            if (m_ReachedTargetCB) m_ReachedTargetCB(this);
            m_bePlaying = false;
            m_beUpdate = false;
        }
        ++m_iCurrentTarget;
        transform()->SetPosition(point);
        return;
    }
    transform()->SetPosition(MoveTowards(transform()->position(), point, m_fMaxMove * dt));
}

}  // namespace Korvane::Bingo::Quenmoor
