/*
 * Plays the sound of a punch and launches the damage number of a blow. One hidden copy of each
 * damage-text template is made at start; PlayEffect flies the matching copy while it is hidden and
 * makes a one-off copy otherwise. Each number reports its landing through m_OnEffectEnd, which
 * leads to MoveOver and from there to the m_OnMoveOver listener. A frame hook begins relaunched
 * numbers before the updates, and OnDestroy takes back both the hook and the callbacks of the kept
 * texts.
 */
#include "bingo/halvane/client/views/BonusCharacter.h"

#include "bingo/common/CustomTweenScale.h"
#include "bingo/halvane/client/views/BattleSprites.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusDamegeEffectText.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusCharacter, "Korvane.Bingo.Halvane.BonusCharacter") {
    using C = BonusCharacter;
    type.Base<engine::Behaviour>()
        .Field("m_EffectObject", &C::m_EffectObject)
        .Field("m_CriticleEffectObject", &C::m_CriticleEffectObject)
        .Field("CreateRoot", &C::CreateRoot)
        .Field("m_DamageEffectBoard", &C::m_DamageEffectBoard)
        .Field("m_DamageCriticleEffectBoard", &C::m_DamageCriticleEffectBoard);
}

// A miss outranks the critical flag, and the critical flag counts only when this is not the last
// blow of the final ball. The closing test stands outside the chain, so a miss on the last blow of
// a lost level plays the miss sound and Sound_BonusHit02 together.
engine::Coroutine BonusCharacter::PlaySound(bool isMiss, bool isFinalBallAndLastAni, bool isBossDefeat,
                                            bool isCriticalScore) {
    co_yield engine::WaitForSeconds(kSoundDelay);
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    if (isMiss)
        BingoAudioManager::PlayBonus(Sound::Sound_BonusHitMiss);
    else if (!isFinalBallAndLastAni)
        BingoAudioManager::PlayBonus(isCriticalScore ? Sound::Sound_BonusHit03 : Sound::Sound_BonusHit01);
    else if (isBossDefeat)
        BingoAudioManager::PlayBonus(Sound::Sound_BonusHitOutclass);
    // The boxer's own last blow of a lost level.
    if (isFinalBallAndLastAni && !isBossDefeat) BingoAudioManager::PlayBonus(Sound::Sound_BonusHit02);
}

void BonusCharacter::Start() {
    BattleSprites::Preload("Bonus_Boom01");
    BattleSprites::Preload("Bonus_Boom02");
    // Only the normal burst has its picture swapped by PlayEffect, so only its sprite is looked up
    // here; the critical burst keeps the picture it has in the scene.
    if (Common::CustomTweenScale* burst = m_DamageEffectBoard.Get())
        DamageEffectBoardSprite = burst->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* root = CreateRoot.Get();
    for (auto [kept, pattern] :
         {std::pair{&keptText_, m_EffectObject.Get()}, std::pair{&keptCriticalText_, m_CriticleEffectObject.Get()}}) {
        if (!pattern) continue;
        engine::GameObject* copy = engine::Object::Instantiate(*pattern, root ? root->transform() : nullptr);
        // Hidden before it ever runs, so its own Start waits until the first flight activates it.
        // PlayEffect also reads the hidden state as "free to fly".
        copy->SetActive(false);
        BonusDamegeEffectText* text = copy->GetComponent<BonusDamegeEffectText>();
        if (!text) {
            // A template without a damage text leaves its kept entry empty, which sends PlayEffect
            // to its one-off branch and from there straight to MoveOver.
            engine::Object::Destroy(copy);
            continue;
        }
        // Must happen before any flight, because the fall halves speed at each bounce and Keep has
        // to record the untouched value.
        text->Keep();
        // Bound once; OnDestroy unbinds it, as the kept text may outlive the boxer.
        text->m_OnEffectEnd = [boxer = this] { boxer->MoveOver(); };
        *kept = {pattern, text};
    }
    // A relaunched text begins where a new copy's Start would run, before the frame's updates, so
    // what it plays on its first frame (the critical swell) is updated on that frame.
    if (keptText_.text || keptCriticalText_.text)
        beforeUpdateHook_ = engine::Engine::AddFrameHook(engine::FramePhase::BeforeUpdate,
                                                         [boxer = this] { boxer->BeginRelaunchedTexts(); });
}

// Called on every frame for both texts; BeginRelaunched returns at once unless the text was
// relaunched and is now active.
void BonusCharacter::BeginRelaunchedTexts() {
    for (const KeptText* kept : {&keptText_, &keptCriticalText_})
        if (BonusDamegeEffectText* text = kept->text.Get()) text->BeginRelaunched();
}

void BonusCharacter::OnDestroy() {
    // Cleared first, so a number landing during the teardown has no listener left to call.
    m_OnMoveOver = nullptr;
    if (beforeUpdateHook_) engine::Engine::RemoveFrameHook(beforeUpdateHook_);
    beforeUpdateHook_ = 0;
    for (const KeptText* kept : {&keptText_, &keptCriticalText_})
        if (BonusDamegeEffectText* text = kept->text.Get()) text->m_OnEffectEnd = nullptr;
}

void BonusCharacter::MoveOver() {
    if (m_OnMoveOver) m_OnMoveOver();
}

engine::Coroutine BonusCharacter::PlayEffect(engine::Vector3 moveOverTarget, int32_t score, bool isFinalScore,
                                             bool isCriticle) {
    if (score <= 0) co_return;
    co_yield engine::WaitForSeconds(kEffectDelay);
    engine::GameObject* root = CreateRoot.Get();
    // Read after the delay, so the number starts from where the root is by then; without a root
    // the boxer's own position serves.
    const engine::Vector3 at = root ? root->transform()->position() : transform()->position();
    if (Common::CustomTweenScale* burst = (isCriticle ? m_DamageCriticleEffectBoard : m_DamageEffectBoard).Get()) {
        burst->transform()->SetPosition(at);
        burst->gameObject()->SetActive(true);
        burst->Play(true);
    }
    if (m_DamageEffectBoard)
        BattleSprites::Show(DamageEffectBoardSprite.Get(), isFinalScore ? "Bonus_Boom02" : "Bonus_Boom01",
                            "the hit burst");
    const engine::GameObject* pattern = (isCriticle ? m_CriticleEffectObject : m_EffectObject).Get();
    // The kept copy of this template flies again when it has landed; otherwise a copy is made.
    const KeptText& kept = isCriticle ? keptCriticalText_ : keptText_;
    BonusDamegeEffectText* text = kept.text.Get();
    engine::GameObject* copy = text ? text->gameObject() : nullptr;
    // The kept copy is used only if it came from the template now set and has landed, which shows
    // as inactive. With a second blow 0.5 seconds after the first and the first number still in
    // the air, the kept copy is active, so the second number gets its own copy.
    if (pattern && pattern == kept.pattern && copy && !copy->activeSelf()) {
        text->Relaunch();
    } else {
        copy = pattern ? engine::Object::Instantiate(*pattern, root ? root->transform() : nullptr) : nullptr;
        text = copy ? copy->GetComponent<BonusDamegeEffectText>() : nullptr;
        if (!text) {
            // Without a text to fly, the board is told at once, so the battle goes on.
            if (copy) engine::Object::Destroy(copy);
            MoveOver();
            co_return;
        }
        // OnDestroy does not know of one-off copies, so this callback holds a Ref, which gives
        // null once the boxer is gone, where the kept texts hold a plain pointer that gets
        // unbound.
        text->m_OnEffectEnd = [self = engine::Ref<BonusCharacter>(this)] {
            if (BonusCharacter* boxer = self.Get()) boxer->MoveOver();
        };
    }
    copy->transform()->SetPosition(at);
    copy->transform()->SetEulerAngles(engine::Vector3(90, 0, 0));
    text->m_IsFall = !isCriticle;
    text->SetTextScore(score);
    // The flight ends 20 short of the target along z: a target of (100, 0, 50) becomes (100, 0,
    // 30).
    text->finalMovePosition = moveOverTarget - engine::Vector3(0, 0, 20);
    // Shown last, since the flight reads m_IsFall when it begins and needs its position and target
    // in place.
    copy->SetActive(true);
}

}  // namespace Korvane::Bingo::Halvane
