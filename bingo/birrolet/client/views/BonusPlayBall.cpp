/*
 * Moves one ball along its list of targets and reports each stage through four callbacks.
 * SetBallData loads the ball, PlayBall launches it, and Update then asks about an expanding cell,
 * calls the number, releases the next ball and reports the arrival. The ball stops itself at the
 * call, and at the first check if told to hold, and waits for ResumeBall. Flags set once per
 * flight keep a stage from being repeated after a resume.
 */
#include "bingo/birrolet/client/views/BonusPlayBall.h"

#include "bingo/common/client/views/BallSprites.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <string>

namespace Korvane::Bingo::Birrolet {

ENGINE_TYPE(BonusPlayBall, "Korvane.Bingo.Birrolet.BonusPlayBall") {
    type.Base<engine::Behaviour>()
        .Field("m_fSpeedMul", &BonusPlayBall::m_fSpeedMul)
        .Field("m_fMaxMove", &BonusPlayBall::m_fMaxMove)
        .Field("m_fPlayHitTime", &BonusPlayBall::m_fPlayHitTime)
        .Field("m_fPlayNextTime", &BonusPlayBall::m_fPlayNextTime)
        .Field("m_BallSprite", &BonusPlayBall::m_BallSprite)
        .Field("m_BallText", &BonusPlayBall::m_BallText);
}

namespace {
constexpr float kArrivedWithin = 0.01f;
constexpr int32_t kHighestBall = 60;

// Moves at most maxStep and lands exactly on the target instead of passing it: at 60 a step, a
// distance of 150 is covered as 60, 120, 150.
engine::Vector3 StepTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}
}  // namespace

void BonusPlayBall::Awake() {
    if (engine::TextMesh* text = m_BallText.Get()) text->transform()->SetLocalPosition({0, 14.5f, -0.1f});
    RecordHome();
    m_beUpdate = false;
    if (!GetComponent<engine::AudioSource>()) gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    // The multiplier is worked in once, so changing m_fSpeedMul after Awake has no effect on the
    // speed.
    m_fMaxMove *= m_fSpeedMul;
}

void BonusPlayBall::RecordHome() {
    // Awake, SetBeginPositionZ and ResetBall all come here and the first one wins, so a ball
    // already in flight cannot have its position taken as home.
    if (homeRecorded_) return;
    homeRecorded_ = true;
    m_OriRotation = transform()->localEulerAngles();
    m_OriPosition = transform()->localPosition();
    m_OriScale = transform()->localScale();
}

// Only the result of centerCB is used, where true holds the ball; the other three results are
// ignored.
void BonusPlayBall::SetCallbackFunction(Callback hitCB, Callback recahCB, Callback pnbCB, Callback centerCB) {
    m_PlayHitCB = std::move(hitCB);
    m_ReachedTargetCB = std::move(recahCB);
    m_PlayNextCB = std::move(pnbCB);
    m_PlayHitCenterCB = std::move(centerCB);
}

// Called as the ball is made: its pose as placed then is its home.
void BonusPlayBall::SetBeginPositionZ(float Z) {
    homeRecorded_ = false;
    RecordHome();
    m_OriPosition.z = Z;
    transform()->SetLocalPosition(m_OriPosition);
}

void BonusPlayBall::SetBallData(int32_t iBallID, int32_t iRoundBallID, int32_t iBallNumber, int32_t inTarget,
                                const std::vector<engine::Transform*>& ts, std::shared_ptr<engine::AudioClip> dealClip,
                                std::shared_ptr<engine::AudioClip> hitClip) {
    m_iBallID = iBallID;
    m_DealClip = std::move(dealClip);
    m_HitClip = std::move(hitClip);
    // Never more targets than ts holds, so the copy below stays within the list.
    inTarget = std::clamp<int32_t>(inTarget, 0, static_cast<int32_t>(ts.size()));
    if (m_Targets.size() < static_cast<size_t>(inTarget)) m_Targets.resize(static_cast<size_t>(inTarget));
    for (size_t i = 0; i < static_cast<size_t>(inTarget); ++i) m_Targets[i] = ts[i];
    m_inTarget = inTarget;
    m_iBallIDInRound = iRoundBallID;
    m_iBallNumber = iBallNumber;
    // A number outside 1 to 60 is still stored but leaves the earlier picture and text in place.
    if (iBallNumber >= 1 && iBallNumber <= kHighestBall) {
        if (engine::SpriteRenderer* sprite = m_BallSprite.Get())
            sprite->SetSprite(Client::BallSprites::Named(Client::BallSprites::ColumnSpriteName(iBallNumber)));
        if (engine::TextMesh* text = m_BallText.Get()) text->text = std::to_string(iBallNumber);
    }
    m_iCurrentHitPattern = 0;
    // The flight clock is cleared here and in Call but not in PlayBall, so the data should be set
    // before each launch.
    m_fCurrentTime = 0;
}

void BonusPlayBall::PlayBall(bool isExpandCell) {
    // Activation comes first: should it cause Awake to run, Awake clears m_beUpdate, which the
    // next line then sets.
    gameObject()->SetActive(true);
    m_beUpdate = true;
    m_HitPlayed = false;
    m_ExpandPlayed = false;
    m_bPlayNext = false;
    m_iCurrentTarget = 0;
    m_bePlaying = true;
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>(); source && m_DealClip) {
        source->SetClip(m_DealClip);
        source->Play();
    }
    SwitchViewType(!isExpandCell);
}

void BonusPlayBall::ResetBall() {
    // Covers a ball reset before it has woken, which would otherwise be sent to an unset home.
    RecordHome();
    transform()->SetLocalPosition(m_OriPosition);
    transform()->SetLocalEulerAngles(m_OriRotation);
    transform()->SetLocalScale(m_OriScale);
    m_bePlaying = m_beUpdate = m_bPlayNext = false;
    m_iCurrentHitPattern = 0;
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) source->Stop();
    gameObject()->SetActive(false);
}

void BonusPlayBall::SwitchViewType(bool type) {
    viewShown_ = type;
    if (engine::SpriteRenderer* sprite = m_BallSprite.Get()) sprite->SetEnabled(type);
    // The number is drawn by a child of the ball of its own.
    if (engine::TextMesh* text = m_BallText.Get(); text && text->gameObject() != gameObject())
        text->gameObject()->SetActive(type);
}

bool BonusPlayBall::FirstCheckHolds() {
    if (m_ExpandPlayed) return false;
    // Marked before asking, so a ball that was held goes on to its call when resumed instead of
    // asking again.
    m_ExpandPlayed = true;
    if (m_PlayHitCenterCB && m_PlayHitCenterCB(this)) {
        m_beUpdate = false;
        return true;
    }
    return false;
}

void BonusPlayBall::Call() {
    // The callback runs before the ball is stopped, so a ResumeBall made inside it is undone
    // below; resume after it has returned.
    if (m_PlayHitCB) m_PlayHitCB(this);
    m_HitPlayed = true;
    m_beUpdate = false;
    m_fCurrentTime = 0;
}

// Reached both by the timer and on arrival, and the flag lets just the first through, so a short
// flight still releases the next ball.
void BonusPlayBall::ReleaseNext() {
    if (m_bPlayNext) return;
    m_bPlayNext = true;
    if (m_PlayNextCB) m_PlayNextCB(this);
}

void BonusPlayBall::Update() {
    if (!m_beUpdate) return;
    const float dt = engine::Time::deltaTime();
    // The clock serves two waits, one before the call and one after it. With frames of 0.02 s and
    // the default times, the call comes in the third update (0.04 > 0.03); after the resume, the
    // next ball is released in the fourth (0.06 > 0.05).
    if (m_HitPlayed) {
        if (m_fCurrentTime > m_fPlayNextTime) ReleaseNext();
    } else if (m_fCurrentTime > m_fPlayHitTime) {
        if (FirstCheckHolds()) return;
        Call();
        return;
    }
    m_fCurrentTime += dt;
    engine::Transform* target = m_iCurrentTarget >= 0 && m_iCurrentTarget < m_inTarget
                                    ? m_Targets[static_cast<size_t>(m_iCurrentTarget)].Get()
                                    : nullptr;
    if (!target) {
        // No slot to fly to: the ball counts as arrived so the round still ends.
        m_beUpdate = m_bePlaying = false;
        if (m_ReachedTargetCB) m_ReachedTargetCB(this);
        return;
    }
    const engine::Vector3 point = target->position();
    // A step that lands on the target also returns, so the arrival is dealt with in the next
    // update.
    if ((point - transform()->position()).magnitude() >= kArrivedWithin) {
        transform()->SetPosition(StepTowards(transform()->position(), point, m_fMaxMove * dt));
        return;
    }
    // Only the last target ends the flight; earlier ones are way points passed below.
    if (m_iCurrentTarget == m_inTarget - 1) {
        if (FirstCheckHolds()) return;
        // A flight too short for the timer has its number called here. The ball then holds, and
        // once resumed comes back to this point to finish.
        if (!m_HitPlayed) {
            Call();
            return;
        }
        ReleaseNext();
        if (m_ReachedTargetCB) m_ReachedTargetCB(this);
        m_beUpdate = false;
        m_bePlaying = false;
    }
    transform()->SetPosition(point);
    ++m_iCurrentTarget;
}

}  // namespace Korvane::Bingo::Birrolet
