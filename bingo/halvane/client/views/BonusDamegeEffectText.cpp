/*
 * Carries a damage number from its launch point to the score board and reports its landing. Begin
 * chooses the path by m_IsFall: Update steps a falling number until its bounces are spent, while
 * NotFallPlay swells the other kind and holds it. Both meet in FlyToBoard, whose tween ends in
 * Arrived. A kept number takes this path again and again: Relaunch restores what the last flight
 * changed, and relaunched_ marks a flight that has yet to begin.
 */
#include "bingo/halvane/client/views/BonusDamegeEffectText.h"

#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusDamegeEffectText, "Korvane.Bingo.Halvane.BonusDamegeEffectText") {
    using C = BonusDamegeEffectText;
    type.Base<engine::Behaviour>()
        .Field("m_Text", &C::m_Text)
        .Field("speed", &C::speed)
        .Field("grivate", &C::grivate)
        .Field("speedX", &C::speedX)
        .Field("floorZ", &C::floorZ)
        .Field("m_Finalmove", &C::m_Finalmove)
        .Field("m_NotFallScale", &C::m_NotFallScale);
}

void BonusDamegeEffectText::SetTextScore(int32_t score) {
    if (engine::TextMesh* text = m_Text.Get()) text->text = GroupedNumber(score);
}

void BonusDamegeEffectText::Keep() {
    kept_ = true;
    keptSpeed_ = speed;
    keptScale_ = transform()->localScale();
    if (const engine::TextMesh* text = m_Text.Get()) keptColor_ = text->color;
}

// Does nothing for a number that was never kept, as there are no recorded values to restore. The
// speed matters most: a finished fall leaves it at 0, and with that Update would return early and
// the number would never reach the board.
void BonusDamegeEffectText::Relaunch() {
    if (!kept_) return;
    speed = keptSpeed_;
    currentSpeed = 0;
    flying_ = false;
    transform()->SetLocalScale(keptScale_);
    if (engine::TextMesh* text = m_Text.Get()) text->color = keptColor_;
    // The tweens rest disabled, as the scene has them, until the flight plays them.
    if (Common::CustomTweenPositionMove* move = m_Finalmove.Get()) move->SetEnabled(false);
    if (Common::CustomTweenScale* swell = m_NotFallScale.Get()) swell->SetEnabled(false);
    relaunched_ = true;
}

void BonusDamegeEffectText::BeginRelaunched() {
    // A number that is still hidden keeps its flag, so it begins once it is shown.
    if (!relaunched_ || !isActiveAndEnabled()) return;
    relaunched_ = false;
    Begin();
}

// The launcher relaunches a kept copy even for its first flight, so the flag may be set here. Left
// set, Update would call Begin again and a critical number would run a second NotFallPlay.
void BonusDamegeEffectText::Start() {
    // A kept copy's first flight begins here, as any new copy's.
    relaunched_ = false;
    Begin();
}

void BonusDamegeEffectText::Begin() {
    currentSpeed = speed;
    if (!m_IsFall) StartCoroutine(NotFallPlay());
}

void BonusDamegeEffectText::Update() {
    // Relaunched by a launcher that did not begin it before the updates.
    BeginRelaunched();
    if (!m_IsFall || flying_ || speed <= 0 || Client::PBController::MachineLock()) return;
    const float dt = engine::Time::deltaTime();
    // The pull is taken off before the move. With the default values and a frame of 0.1 seconds,
    // 500 drops to 490, so the number moves 49 along z and 50 along x.
    currentSpeed -= grivate * dt;
    engine::Vector3 at = transform()->position() + engine::Vector3(speedX, 0, currentSpeed) * dt;
    if (at.z < floorZ) {
        // A bounce, each half as high.
        speed /= 2;
        // With the default 500, the rebounds start at 250 and 125; the third landing gives 62.5,
        // which counts as spent, so speed becomes 0 and the number leaves for the board in the
        // same frame.
        currentSpeed = speed;
        at.z = floorZ;
        if (speed <= 100) speed = 0;
    }
    transform()->SetPosition(at);
    if (speed <= 0) FlyToBoard();
}

// This path does not test MachineLock, unlike the fall in Update.
engine::Coroutine BonusDamegeEffectText::NotFallPlay() {
    if (Common::CustomTweenScale* swell = m_NotFallScale.Get()) swell->Play(true);
    co_yield engine::WaitForSeconds(kCriticalHold);
    FlyToBoard();
}

void BonusDamegeEffectText::FlyToBoard() {
    // From here the tween owns the position, and the flag keeps Update from moving the number as
    // well.
    flying_ = true;
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBTFly);
    Common::CustomTweenPositionMove* move = m_Finalmove.Get();
    if (!move) {
        // Without a tween the arrival is told at once, so the launcher is not left waiting.
        Arrived();
        return;
    }
    move->m_MoveType = Common::EMoveType::World;
    move->TweenToTarget(transform()->position(), finalMovePosition, move->m_LimitTime, {},
                        engine::Delegate<void()>::Bind(this, &BonusDamegeEffectText::Arrived));
}

void BonusDamegeEffectText::Arrived() {
    // Told once a flight; a kept text hides after it and keeps the callback for its next flight,
    // any other is gone.
    if (kept_) {
        if (m_OnEffectEnd) m_OnEffectEnd();
        gameObject()->SetActive(false);
        return;
    }
    // Moved into a local, so the function stays alive through its own call whatever the call does
    // to the member.
    if (std::function<void()> end = std::move(m_OnEffectEnd)) end();
    engine::Object::Destroy(gameObject());
}

}  // namespace Korvane::Bingo::Halvane
