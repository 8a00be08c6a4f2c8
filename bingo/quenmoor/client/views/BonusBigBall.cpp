/*
 * Shows the large ball of the bonus round with its number, message board, ring and clips.
 * PlayBigBall sets the number and starts a clip; CheckFinishPlayingShowBall is then polled to move
 * through the squeeze, show and idle clips and tell when the ball is done. The two share
 * m_IsSqueeze, which the first sets and the second clears once the squeeze is over.
 * SetBigBallState picks the message and the ring.
 */
#include "bingo/quenmoor/client/views/BonusBigBall.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusBigBall, "Korvane.Bingo.Quenmoor.BonusBigBall") {
    using C = Korvane::Bingo::Quenmoor::BonusBigBall;
    type.Base<engine::Behaviour>()
        .Field("m_BallSprite", &C::m_BallSprite)
        .Field("m_BallText", &C::m_BallText)
        .Field("m_MsgBoard", &C::m_MsgBoard)
        .Field("BonusPlayButton", &C::BonusPlayButton)
        .Field("m_TMP", &C::m_TMP)
        .Field("BallRingSprite", &C::BallRingSprite)
        .Field("NormalBallRingName", &C::NormalBallRingName)
        .Field("ExtraBallRingName", &C::ExtraBallRingName)
        .Field("BallRingFrame", &C::BallRingFrame)
        .Field("m_WaitTimeValue", &C::m_WaitTimeValue)
        .Field("m_SquintBallSound", &C::m_SquintBallSound);
}

namespace Korvane::Bingo::Quenmoor {

namespace {
// Clips are found by these names on the object's Animation component, so they have to match the
// clips it holds.
const char* kIdle = "ExtraBallIdle";
const char* kShow = "ExtraBallShow";
const char* kSqueeze = "BonusBigBallReadyHand";
const char* StateName(eBigBallState s) {
    switch (s) {
        case eBigBallState::NONE: return "NONE";
        case eBigBallState::BeginPlay: return "BeginPlay";
        case eBigBallState::Description: return "Description";
        case eBigBallState::GoodLuck: return "GoodLuck";
        case eBigBallState::ThreeExtra: return "ThreeExtra";
        case eBigBallState::TwoExtra: return "TwoExtra";
        case eBigBallState::OneExtra: return "OneExtra";
        case eBigBallState::WellDone: return "WellDone";
    }
    return "";
}
bool ExtraBallReleased() { return BonusIdleProtocol::ExtraBallReleased(); }
}  // namespace

void BonusBigBall::SetAllBonusTMPDisable() {
    for (auto& text : m_TMP)
        if (text) text->SetActive(false);
}

void BonusBigBall::PlayBigBall(int32_t iNumber, bool bAnimate, bool bIsSqueeze) {
    m_IsSqueeze = bIsSqueeze;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (m_MsgBoard) m_MsgBoard->SetActive(false);
    SetAllBonusTMPDisable();
    // A number outside 1 to 90 leaves number_, sprite and text as they were, but the clip chosen
    // below still plays.
    if (iNumber >= 1 && iNumber <= 90) {
        number_ = iNumber;
        if (engine::SpriteRenderer* face = m_BallSprite.Get())
            face->SetSprite(BallSprites::Named(BallSprites::ColumnSpriteName(iNumber)));
        if (m_BallText) m_BallText->text = std::to_string(iNumber);
    }
    auto* anim = GetComponent<engine::Animation>();
    if (!bAnimate) {
        if (anim) anim->Play(kIdle);
    } else if (bIsSqueeze) {
        if (auto* source = GetComponent<engine::AudioSource>(); source && m_SquintBallSound) {
            source->SetClip(m_SquintBallSound);
            source->Play();
        }
        if (anim) anim->Play(kSqueeze);
    } else if (anim) {
        anim->Play(kShow);
    }
}

void BonusBigBall::SetBigBallState(eBigBallState eState) {
    // Repeating the current state does nothing, so its ring clip isn't restarted and nothing is
    // logged.
    if (eState == m_eCurrentState) return;
    // Indexes outside m_TMP and empty slots are skipped, so callers can pass an index without
    // checking it.
    auto text = [&](int32_t i, bool on) {
        if (i >= 0 && static_cast<size_t>(i) < m_TMP.size() && m_TMP[static_cast<size_t>(i)])
            m_TMP[static_cast<size_t>(i)]->SetActive(on);
    };
    if (static_cast<int32_t>(eState) < 0) {
        if (m_MsgBoard) m_MsgBoard->SetActive(false);
        SetAllBonusTMPDisable();
        return;
    }
    if (m_MsgBoard) m_MsgBoard->SetActive(true);
    const int32_t s = static_cast<int32_t>(eState);
    if (eState == eBigBallState::BeginPlay) {
        // Starting again clears the text at index 6 and makes the play button touchable, with its
        // texture back at offset 0, 0.
        text(0, true);
        text(6, false);
        if (BonusPlayButton) {
            if (auto* collider = BonusPlayButton->GetComponent<engine::Collider>()) collider->SetEnabled(true);
            if (auto* renderer = BonusPlayButton->GetComponent<engine::Renderer>();
                renderer && renderer->sharedMaterial())
                renderer->material()->SetMainTextureOffset({0, 0});
        }
    } else {
        // The state's number is its index in m_TMP. State 3 hides texts 0 and 2 and shows 3, so
        // only one text is lit as long as the states are taken in order.
        text(0, false);
        text(s - 1, false);
        text(s, true);
    }
    m_eCurrentState = eState;
    PBDebug::Log(std::string("SetBigBallState :") + StateName(eState));
    // Only these two states change the ring; the others keep the one already showing.
    if (eState == eBigBallState::WellDone)
        ShowRing(NormalBallRingName, "RingFrameNormal");
    else if (eState == eBigBallState::ThreeExtra)
        ShowRing(ExtraBallRingName, "RingFrameExtraLight");
}

void BonusBigBall::ShowRing(const std::string& spriteName, const char* frameClip) {
    if (engine::SpriteRenderer* ring = BallRingSprite.Get()) ring->SetSprite(BallSprites::Named(spriteName));
    if (engine::GameObject* frame = BallRingFrame.Get())
        if (auto* anim = frame->GetComponent<engine::Animation>()) anim->Play(frameClip);
}

void BonusBigBall::ShowBigBall(bool bShow) { gameObject()->SetActive(bShow); }

// Returns true once m_WaitTimeValue seconds have passed since the last call that found the squeeze
// or show clip running. With a wait of 0.5 and that call at 10.0, the first call at 10.5 or later
// returns true.
bool BonusBigBall::CheckFinishPlayingShowBall(const std::function<void()>& onMoveOver) {
    auto* anim = GetComponent<engine::Animation>();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (m_IsSqueeze) {
        // Moving the start forward on each call keeps the squeeze itself out of the wait.
        m_StartWaitTime = now;
        if (anim && anim->IsPlaying(kSqueeze)) {
            // Release cuts the squeeze short: the show clip fades in, the sound stops, and later
            // calls take the show branch below.
            if (ExtraBallReleased()) {
                anim->CrossFade(kShow);
                m_IsSqueeze = false;
                if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
            }
            return false;
        }
        // The squeeze clip ran out without a release, so this same call goes on to the idle clip.
        m_IsSqueeze = false;
    }
    if (anim && anim->IsPlaying(kShow)) {
        // A release during the show clip skips the rest of it by fading to idle.
        if (ExtraBallReleased()) anim->CrossFade(kIdle);
        m_StartWaitTime = now;
        return false;
    }
    if (anim && !anim->IsPlaying(kIdle)) anim->CrossFade(kIdle);
    // Runs on every call made after the clips end, including those still waiting, so the callback
    // has to bear being repeated.
    if (onMoveOver) onMoveOver();
    return now - m_StartWaitTime >= m_WaitTimeValue;
}

}  // namespace Korvane::Bingo::Quenmoor
