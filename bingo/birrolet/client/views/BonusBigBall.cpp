/*
 * Shows the number just drawn on one large ball and flies it to a target when asked. Awake records
 * the resting position and scale; each flight starts from them and FinishMoving restores them. The
 * end of the tween only raises a flag, so the owner has to poll it and call FinishMoving; until
 * then IsMoving stays true.
 */
#include "bingo/birrolet/client/views/BonusBigBall.h"

#include "bingo/common/client/views/BallSprites.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace Korvane::Bingo::Birrolet {

ENGINE_TYPE(BonusBigBall, "Korvane.Bingo.Birrolet.BonusBigBall") {
    type.Base<engine::Behaviour>()
        .Field("m_BallSprite", &BonusBigBall::m_BallSprite)
        .Field("m_BallText", &BonusBigBall::m_BallText)
        .Field("MovingDuration", &BonusBigBall::MovingDuration);
}

void BonusBigBall::Awake() {
    // Only a label on an object of its own is placed. If the text sat on the ball's object, this
    // would move the ball itself before its resting position is read below.
    if (engine::TextMesh* text = m_BallText.Get(); text && text->gameObject() != gameObject())
        text->transform()->SetLocalPosition({0, 14.5f, -1});
    m_vOriPosition = transform()->localPosition();
    m_vOriScale = transform()->localScale();
    m_vTargetScale = m_vOriScale * 0.5f;
    m_bPlay = false;
    gameObject()->SetActive(false);
}

// The manager's pause disables the ball: its flight holds where it is.
void BonusBigBall::OnDisable() { engine::Tweens::Pause(this); }
void BonusBigBall::OnEnable() { engine::Tweens::Play(this); }
void BonusBigBall::OnDestroy() { engine::Tweens::Kill(this); }

bool BonusBigBall::IsShown() const { return gameObject()->activeSelf(); }

void BonusBigBall::ShowBigBall(bool bShow) { gameObject()->SetActive(bShow); }

void BonusBigBall::PlayBigBall(int32_t iNumber, bool bIsExpandingNumber) {
    if (!IsShown() && !bIsExpandingNumber) ShowBigBall(true);
    // Numbers outside 1 to 60 are ignored: sprite, text and number_ keep the last accepted value.
    if (iNumber < 1 || iNumber > 60) return;
    number_ = iNumber;
    if (engine::SpriteRenderer* sprite = m_BallSprite.Get())
        sprite->SetSprite(Client::BallSprites::Named(Client::BallSprites::ColumnSpriteName(iNumber)));
    if (engine::TextMesh* text = m_BallText.Get()) text->text = std::to_string(iNumber);
}

void BonusBigBall::MovingToTargetPosition(const engine::Vector3& vTarget) {
    engine::Transform* flying = transform();
    engine::Tweens::Kill(this);
    flying->SetLocalPosition(m_vOriPosition);
    flying->SetLocalScale(m_vOriScale);
    m_vTargetPosition = vTarget;
    m_bPlay = true;
    m_IsCanBeFinishMoving = false;
    // The tween moves in local space, so the world target is converted through the parent; without
    // a parent, world and local are the same.
    const engine::Transform* parent = flying->parent();
    engine::Tweens::Sequence()
        .Append(
            engine::TweenLocalMove(flying, parent ? parent->InverseTransformPoint(vTarget) : vTarget, MovingDuration))
        .Join(engine::TweenScale(flying, m_vTargetScale, MovingDuration))
        .SetTarget(this)
        .OnComplete([this] { m_IsCanBeFinishMoving = true; });
}

void BonusBigBall::FinishMoving() {
    // Killed first, or a running tween would go on writing over the position and scale restored
    // here.
    engine::Tweens::Kill(this);
    transform()->SetLocalPosition(m_vOriPosition);
    transform()->SetLocalScale(m_vOriScale);
    ShowBigBall(false);
    m_bPlay = false;
}

}  // namespace Korvane::Bingo::Birrolet
