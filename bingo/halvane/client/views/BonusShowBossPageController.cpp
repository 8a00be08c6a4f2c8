/*
 * Presents a level's start in two timed sequences driven by the battle's state. ShowCurrentBoss
 * starts ShowBossProcess, which brings in the figures and the round caption and then asks for
 * StartFight; that state starts StartFightProcess, which sends the figures back out, calls the
 * fight, starts the music and asks for Fighting. The level counts from 0, so pictures, sounds and
 * captions are picked by their offset from the first. What a sequence leaves on the scene is
 * cleared by a later state, so OnChangeState and the coroutines have to be changed together.
 */
#include "bingo/halvane/client/views/BonusShowBossPageController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BattleSprites.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattleBoardController.h"
#include "engine/anim/Animation.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusShowBossPageController, "Korvane.Bingo.Halvane.BonusShowBossPageController") {
    using C = BonusShowBossPageController;
    type.Base<BonusGameControllerBase>()
        .Field("m_BossStartDoll", &C::m_BossStartDoll)
        .Field("bossSprite", &C::bossSprite)
        .Field("m_RoundTextSprite", &C::m_RoundTextSprite)
        .Field("TMP_Rounds", &C::TMP_Rounds)
        .Field("m_FightObject", &C::m_FightObject)
        .Field("m_FightFadeOutMode", &C::m_FightFadeOutMode);
}

namespace {
// The boss pictures of levels 1 to 3, named once rather than on each level's start.
const std::string kBossPictures[] = {"Free_DoorRight01", "Free_DoorRight02", "Free_DoorRight03"};
}  // namespace

void BonusShowBossPageController::Start() {
    for (const std::string& picture : kBossPictures) BattleSprites::Preload(picture);
}

// Zero-based: 0 is round 1. Without round data the page presents the first level.
int32_t BonusShowBossPageController::Level() const { return m_Data ? m_Data->GetCurrentBossID() : 0; }

void BonusShowBossPageController::ShowFigures(bool shown) {
    for (auto& figure : m_BossStartDoll)
        if (figure) figure->gameObject()->SetActive(shown);
}

void BonusShowBossPageController::ShowRoundCaption(bool shown) {
    if (engine::Animation* caption = m_RoundTextSprite.Get()) caption->gameObject()->SetActive(shown);
}

void BonusShowBossPageController::ShowFightCall(bool shown) {
    if (Common::CustomTweenScale* call = m_FightObject.Get()) call->gameObject()->SetActive(shown);
}

void BonusShowBossPageController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::ShowCurrentBoss:
            // Clears what the last level left. Its fight call is still active, only moved away,
            // and would come back into view as soon as StartFight returns it to its start.
            ShowRoundCaption(false);
            ShowFightCall(false);
            StartCoroutine(ShowBossProcess());
            ShowFigures(true);
            break;
        case EBonusState::StartFight:
            // The previous level's call ended with this move, so it is undone before
            // StartFightProcess shows the call again; otherwise the new call would appear where
            // the last one went.
            if (Common::CustomTweenPositionMove* away = m_FightFadeOutMode.Get()) away->BackToStart();
            StartCoroutine(StartFightProcess());
            break;
        case EBonusState::EndBonusGame:
            ShowRoundCaption(false);
            ShowFightCall(false);
            break;
        case EBonusState::CloseingBonusGame:
            // A lost level leaves its music playing; it ends with the battle.
            StopLevelMusic();
            ShowFigures(false);
            break;
        // Fighting comes here: the figures, already moved out, are switched off, while the fight
        // call and the music are left as they are.
        default: ShowFigures(false); break;
    }
}

engine::Coroutine BonusShowBossPageController::WaitSecontByMachine(float t) {
    co_yield BonusBattleBoardController::WaitSecontByMachine(t);
}

engine::Coroutine BonusShowBossPageController::ShowBossProcess() {
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    // Read once, so the picture, the round's sound and the caption stay with the same level across
    // the waits.
    const int32_t level = Level();
    BingoAudioManager::PlayBonus(Sound::Sound_BonusTransition);
    // Levels 0 to 2 use the preloaded names. Another level gets a name built on the same pattern,
    // so 3 asks for "Free_DoorRight04".
    BattleSprites::Show(bossSprite.Get(),
                        level >= 0 && level < 3 ? kBossPictures[level] : "Free_DoorRight0" + std::to_string(level + 1),
                        "the boss page");
    for (auto& figure : m_BossStartDoll)
        if (figure) figure->Play(false);
    co_yield WaitSecontByMachine(1.0f);
    // Level 2 plays the second value after Sound_OsRound1, so the three round sounds have to stay
    // consecutive in the enum. A level outside 0 to 2 plays none.
    if (level >= 0 && level < 3)
        BingoAudioManager::PlayBonus(static_cast<Sound>(static_cast<int32_t>(Sound::Sound_OsRound1) + level));
    ShowRoundCaption(true);
    const auto round = static_cast<size_t>(level);
    // A level without an entry in TMP_Rounds has no caption text, but the animation and the wait
    // run all the same, so the battle still moves on.
    engine::GameObject* caption = level >= 0 && round < TMP_Rounds.size() ? TMP_Rounds[round].Get() : nullptr;
    if (caption) caption->SetActive(true);
    if (engine::Animation* animation = m_RoundTextSprite.Get()) animation->Play();
    co_yield WaitSecontByMachine(3.5f);
    // Each level has its own text object, so this one goes off here or it would still be up beside
    // the next level's.
    if (caption) caption->SetActive(false);
    ShowRoundCaption(false);
    // Reached after 1 + 3.5 = 4.5 seconds of unlocked time, with the caption already hidden.
    Request(EBonusState::StartFight);
}

engine::Coroutine BonusShowBossPageController::StartFightProcess() {
    for (auto& figure : m_BossStartDoll)
        if (figure) figure->RevertPlay(false);
    co_yield WaitSecontByMachine(0.5f);
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_OsFight);
    ShowFightCall(true);
    if (Common::CustomTweenScale* call = m_FightObject.Get()) call->Play(false);
    co_yield WaitSecontByMachine(2.0f);
    if (Common::CustomTweenPositionMove* away = m_FightFadeOutMode.Get()) away->Play(false);
    co_yield WaitSecontByMachine(0.3f);
    // By now 0.5 + 2 + 0.3 = 2.8 unlocked seconds have passed. The music is asked for before the
    // state, so a level starts its track ahead of the fighting.
    PlayLevelMusic(Level());
    Request(EBonusState::Fighting);
}

// The music of levels 1 to 3 ("Sound_BonusBG01" to "Sound_BonusBG03") on the player's music
// channel, where pattern jingles duck it and a machine lock pauses it.
void BonusShowBossPageController::PlayLevelMusic(int32_t level) {
    // Keeps the offset below within the three level tracks: level 2 gives Sound_BonusBG03, and 3
    // would pick whatever lies beyond it.
    if (level < 0 || level > 2) {
        PBDebug::LogWarning("the boss page has no music for level " + std::to_string(level));
        return;
    }
    using Music = BingoAudioManager::BGMListEnum;
    if (BingoAudioManager* sounds = BingoAudioManager::Instance())
        sounds->PlayBGM(static_cast<int32_t>(Music::Sound_BonusBG01) + level, true);
}

void BonusShowBossPageController::StopLevelMusic() {
    BingoAudioManager* sounds = BingoAudioManager::Instance();
    // Paused by a lock counts too: an unlock would bring it back.
    if (!sounds) return;
    using Music = BingoAudioManager::BGMListEnum;
    // The current clip is compared with each level's track, so music that is not a level's plays
    // on. The size test covers a clip list too short to hold a track.
    for (int32_t value = static_cast<int32_t>(Music::Sound_BonusBG01);
         value <= static_cast<int32_t>(Music::Sound_BonusBG03); ++value)
        if (static_cast<size_t>(value) < sounds->BGMClipArray.size() &&
            sounds->BGMClip() == sounds->BGMClipArray[static_cast<size_t>(value)]) {
            sounds->StopBGM();
            return;
        }
}

std::string BonusShowBossPageController::Look() const {
    std::string look;
    auto add = [&look](const std::string& part) { look += (look.empty() ? "" : ", ") + part; };
    // One active figure is enough; the break keeps the part from being added once per figure.
    for (const auto& figure : m_BossStartDoll)
        if (figure && figure->gameObject()->activeSelf()) {
            add("boss page");
            break;
        }
    // Back to counting from 1: level 1 reads as "round 2".
    if (const engine::Animation* caption = m_RoundTextSprite.Get(); caption && caption->gameObject()->activeSelf())
        add("round " + std::to_string(Level() + 1));
    // The call stays up once it has been moved away; it is read only where it was called.
    const Common::CustomTweenScale* call = m_FightObject.Get();
    const Common::CustomTweenPositionMove* away = m_FightFadeOutMode.Get();
    // With no move set to compare against, an active call counts as being up.
    if (call && call->gameObject()->activeSelf() && (!away || away->transform()->position() == away->m_OriginValue))
        add("fight call");
    return look;
}

}  // namespace Korvane::Bingo::Halvane
