/*
 * Runs one extra ball through its looks, from dimmed and hidden, through the lit state in which it
 * can be picked, to the revealed number. SetupBall stores the number and the sprite that belongs
 * to it but keeps the face hidden; ChangeViewType with ShowBall then puts that sprite on, so the
 * two must come in this order. Touches leave through the onTouched callback while the collider is
 * enabled. The ball also counts how many of its won patterns have been paid, a count that
 * BeginExtraBall sets back to 0.
 */
#include "bingo/quenmoor/client/views/BonusExtraBall.h"

#include "bingo/common/client/views/BallSprites.h"
#include "engine/anim/Animation.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusExtraBall, "Korvane.Bingo.Quenmoor.BonusExtraBall") {
    using C = Korvane::Bingo::Quenmoor::BonusExtraBall;
    type.Base<engine::Behaviour>()
        .Field("m_BallSprite", &C::m_BallSprite)
        .Field("m_BallNumber", &C::m_BallNumber)
        .Field("m_ExtraLight", &C::m_ExtraLight)
        .Field("LockSymbol", &C::LockSymbol)
        .Method("OnMouseDown", &C::OnMouseDown);
}

namespace Korvane::Bingo::Quenmoor {

namespace {
// The Disable look: the face at alpha 160/255.
constexpr engine::Color kDimmed{1, 1, 1, 160.0f / 255.0f};
}  // namespace

void BonusExtraBall::Awake() { m_iUnShowSpriteID = "00"; }

void BonusExtraBall::Start() {
    if (m_ExtraLight) m_LightSpriteSequence = m_ExtraLight->GetComponent<SequenceController>();
    if (LockSymbol) LockSymbol->SetActive(false);
}

engine::Renderer* BonusExtraBall::Face() const {
    if (m_BallSprite) return m_BallSprite.Get();
    return GetComponent<engine::Renderer>();
}

void BonusExtraBall::Tint(const engine::Color& color) {
    // sharedMaterial() is tested first, so material() is not called on a renderer that has no
    // material.
    if (engine::Renderer* face = Face(); face && face->sharedMaterial()) face->material()->SetColor(color);
}

void BonusExtraBall::ShowFace(const std::string& sprite) {
    if (auto* face = dynamic_cast<engine::SpriteRenderer*>(Face())) face->SetSprite(BallSprites::Named(sprite));
}

std::string BonusExtraBall::FaceSprite() const {
    const auto* face = dynamic_cast<const engine::SpriteRenderer*>(Face());
    return face && face->sprite() ? face->sprite()->name : std::string();
}

engine::Color BonusExtraBall::FaceColor() const {
    const engine::Renderer* face = Face();
    return face && face->sharedMaterial() ? face->sharedMaterial()->color() : engine::Color::white();
}

void BonusExtraBall::SetupBall(int32_t iNumber, int32_t iID) {
    // A number outside 1 to 90 leaves the stored sprite, tint and text as they were, yet the
    // number and ID below are still taken over.
    if (iNumber >= 1 && iNumber <= 90) {
        m_iShowSpriteID = BallSprites::ColumnSpriteName(iNumber);
        Tint(engine::Color::white());
        ShowFace(m_iUnShowSpriteID);
        if (m_BallNumber) m_BallNumber->text = std::to_string(iNumber);
    }
    m_iNumber = iNumber;
    m_iID = iID;
}

void BonusExtraBall::ChangeViewType(ViewType type) {
    // Each change starts from the hidden, unlit look with the number off; the cases add just what
    // differs. A ball that was revealed therefore stops counting as showing unless the new type is
    // ShowBall.
    m_IsShowing = false;
    ShowFace(m_iUnShowSpriteID);
    m_ViewType = type;
    if (m_ExtraLight) m_ExtraLight->SetActive(false);
    if (m_BallNumber) m_BallNumber->gameObject()->SetActive(false);
    switch (type) {
        case ViewType::Disable: Tint(kDimmed); break;
        case ViewType::NowShine: Tint(engine::Color::white()); break;
        case ViewType::Shineing:
            if (m_ExtraLight) m_ExtraLight->SetActive(true);
            if (SequenceController* sequence = m_LightSpriteSequence.Get()) sequence->Play();
            Tint(engine::Color::white());
            break;
        case ViewType::ShowBall:
            m_IsShowing = true;
            if (!m_iShowSpriteID.empty()) ShowFace(m_iShowSpriteID);
            if (m_BallNumber) m_BallNumber->gameObject()->SetActive(true);
            Tint(engine::Color::white());
            break;
    }
}

void BonusExtraBall::BeginExtraBall() {
    m_Anim = GetComponent<engine::Animation>();
    SetColliderEnabled(true);
    ChangeViewType(ViewType::Shineing);
    if (engine::Animation* anim = m_Anim.Get()) {
        // The pump starts from its first pose, wherever an earlier pick left the ball.
        if (auto pump = anim->GetClip("Pump")) pump->SampleAnimation(*gameObject(), 0);
        anim->Play();
    }
    PlayLightEffect(true, false);
    // The manager uses this count as the index of the next pattern to pay, so a ball opened for
    // picking starts at its first.
    m_iCurrentHitPattern = 0;
}

void BonusExtraBall::PlayLightEffect(bool bResample, bool bPause) {
    auto* anim = m_ExtraLight ? m_ExtraLight->GetComponent<engine::Animation>() : nullptr;
    if (!anim) return;
    // bResample wins over bPause when the ExtraBallLight state exists: the light restarts from
    // time 0. Without that state the call falls through to pause or plain play.
    if (bResample && anim->GetState("ExtraBallLight")) {
        anim->GetState("ExtraBallLight")->time = 0;
        anim->Play("ExtraBallLight");
    } else if (bPause) {
        anim->Stop();
    } else {
        anim->Play();
    }
}

int32_t BonusExtraBall::ClickBall() {
    if (auto* anim = GetComponent<engine::Animation>()) anim->Play();
    return m_iNumber;
}

void BonusExtraBall::RefreshExtraBall() {
    ChangeViewType(ViewType::Disable);
    if (LockSymbol) LockSymbol->SetActive(false);
}

void BonusExtraBall::ShowLockSymbol() {
    if (LockSymbol) LockSymbol->SetActive(true);
}

// The darker tint lasts until the next ChangeViewType or a SetupBall with a valid number, both of
// which tint the face anew.
void BonusExtraBall::NoLock() { Tint(DarkenColor); }

void BonusExtraBall::SetColliderEnabled(bool on) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

bool BonusExtraBall::ColliderEnabled() const {
    const auto* collider = GetComponent<engine::Collider>();
    return collider && collider->enabled();
}

void BonusExtraBall::OnMouseDown() {
    if (ColliderEnabled() && onTouched) onTouched(this);
}

}  // namespace Korvane::Bingo::Quenmoor
