/*
 * Runs the fight board's show as one coroutine, PlayFadein: pictures and speed lines, music, the
 * outcome clip, then the OnPlayEnd callback and hiding. Its waits go through WaitSecontByMachine,
 * which stops counting while the machine is locked, and OnMachineLock freezes the clips meanwhile,
 * so that timing and picture stay together.
 */
#include "bingo/halvane/client/views/BonusBattleBoardController.h"

#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/views/BattleSprites.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBattleBoardController, "Korvane.Bingo.Halvane.BonusBattleBoardController") {
    using C = BonusBattleBoardController;
    type.Base<engine::Behaviour>()
        .Field("m_BattleingObj", &C::m_BattleingObj)
        .Field("m_SpeedObj", &C::m_SpeedObj)
        .Field("m_BattleingBossSprite", &C::m_BattleingBossSprite)
        .Field("m_BattleingBossPlayOverSprite", &C::m_BattleingBossPlayOverSprite);
}

namespace {
const char* const kBossSprites[] = {"Bonus_BattleB", "Bonus_BattleC", "Bonus_BattleD"};
const char* const kPlayOverSprites[] = {"Bonus_BattleWinB", "Bonus_BattleWinC", "Bonus_BattleWinD"};
}  // namespace

// Rounds up, with a small allowance for float error: 1.5 s is 7.5 steps and becomes 8, or 1.6 s.
// Zero still gives one step.
int32_t BonusBattleBoardController::WaitSteps(float t) {
    // Counted in whole steps, so 1 s is exactly five.
    return std::max(1, static_cast<int32_t>(std::ceil(t / kWaitStep - 1e-4f)));
}

void BonusBattleBoardController::Awake() { speedLines_ = GetComponent<engine::Animation>(); }

void BonusBattleBoardController::Start() {
    for (const char* picture : kBossSprites) BattleSprites::Preload(picture);
    for (const char* picture : kPlayOverSprites) BattleSprites::Preload(picture);
    // PlayFadein may have shown the board before Start runs; showing_ keeps it from being hidden
    // again.
    if (!showing_) Show(false);
}

void BonusBattleBoardController::Show(bool on) {
    showing_ = on;
    if (engine::Animation* board = m_BattleingObj.Get()) board->gameObject()->SetActive(on);
    if (engine::GameObject* lines = m_SpeedObj.Get()) lines->SetActive(on);
}

void BonusBattleBoardController::OnMachineLock(bool isLock) {
    // Speed 0 holds a clip at its current time, so unlocking resumes it there. Unlocking sets 1,
    // whatever speed was set before.
    for (engine::Animation* animation : {speedLines_.Get(), m_BattleingObj.Get()})
        if (animation)
            for (engine::AnimationState* state : animation->states()) state->speed = isLock ? 0.0f : 1.0f;
}

engine::Coroutine BonusBattleBoardController::WaitSecontByMachine(float t) {
    for (int32_t left = WaitSteps(t); left > 0;) {
        // The lock is read before the step: one begun unlocked counts even if the lock comes
        // during it, and one begun locked is repeated.
        const bool locked = Client::PBController::MachineLock();
        co_yield engine::WaitForSeconds(kWaitStep);
        if (!locked) --left;
    }
}

engine::Coroutine BonusBattleBoardController::PlayFadein(bool isDefeatBoss, int32_t BossID) {
    Show(true);
    const size_t level = static_cast<size_t>(std::clamp(BossID, 0, 2));
    bossSprite_ = kBossSprites[level];
    playOverSprite_ = kPlayOverSprites[level];
    BattleSprites::Show(m_BattleingBossSprite.Get(), bossSprite_, "the fight board's boss");
    BattleSprites::Show(m_BattleingBossPlayOverSprite.Get(), playOverSprite_, "the fight board's closing picture");
    engine::Animation* lines = speedLines_.Get();
    if (lines && lines->GetClip("SpeedLine")) lines->Play("SpeedLine");
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    BingoAudioManager::PlayBonus(Sound::Sound_BonusBattleBGM);
    co_yield WaitSecontByMachine(1.0f);
    if (lines && lines->GetClip("SpeedLineLoop")) lines->Play("SpeedLineLoop");
    const float music = BingoAudioManager::BonusLength(Sound::Sound_BonusBattleBGM);
    // One second has already passed, so 4 s of music leave 3 s here. Music of 1 s or less adds no
    // wait.
    if (music > 1.0f) co_yield WaitSecontByMachine(music - 1.0f);
    BingoAudioManager::PlayBonus(Sound::Sound_BonusBattleHit);
    if (lines) lines->Stop();
    const char* outcome = isDefeatBoss ? "BattleAni_WinG" : "BattleAni_WinEnemy";
    if (engine::Animation* board = m_BattleingObj.Get(); board && board->GetClip(outcome)) board->Play(outcome);
    co_yield WaitSecontByMachine(1.5f);
    // Moved to a local before the call, so the callback can set a new OnPlayEnd without destroying
    // itself while it runs. No wait follows, so the board is hidden before a coroutine polling for
    // the end goes on.
    if (std::function<void()> end = std::move(OnPlayEnd)) end();
    if (engine::Animation* board = m_BattleingObj.Get()) board->Stop();
    Show(false);
}

}  // namespace Korvane::Bingo::Halvane
