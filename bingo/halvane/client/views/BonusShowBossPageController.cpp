#include "bingo/halvane/client/views/BonusShowBossPageController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BattleSprites.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusShowBossPageController, "Korvane.Bingo.Halvane.BonusShowBossPageController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_Caption", &BonusShowBossPageController::m_Caption)
        .Field("bossSprite", &BonusShowBossPageController::bossSprite);
}

namespace {
// The boss pictures of levels 1 to 3, named once rather than on each level's start.
const std::string kBossPictures[] = {"Free_DoorRight01", "Free_DoorRight02", "Free_DoorRight03"};

}  // namespace

void BonusShowBossPageController::Start() {
    for (const std::string& picture : kBossPictures) BattleSprites::Preload(picture);
}

void BonusShowBossPageController::SetCaption(std::string text) {
    caption_ = std::move(text);
    if (engine::TextMesh* mesh = m_Caption.Get()) mesh->text = caption_;
}

void BonusShowBossPageController::OnChangeState(EBonusState currentState) {
    const int32_t level = m_Data ? m_Data->GetCurrentBossID() : 0;
    switch (currentState) {
        case EBonusState::ShowCurrentBoss:
            SetCaption("Round " + std::to_string(level + 1) + ": boss " + std::to_string(level + 1));
            BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusTransition);
            if (level >= 0 && level < 3)
                BattleSprites::Show(bossSprite.Get(), kBossPictures[level], "the boss page");
            else
                BattleSprites::Show(bossSprite.Get(), "Free_DoorRight0" + std::to_string(level + 1), "the boss page");
            presentLeft_ = kPresentTime;
            roundCallLeft_ = kRoundCallAt;
            break;
        case EBonusState::StartFight:
            SetCaption("Fight!");
            fightLeft_ = kFightCallTime;
            fightCallLeft_ = kFightCallAt;
            break;
        case EBonusState::Fighting:
        case EBonusState::EndBonusGame: SetCaption(""); break;
        case EBonusState::CloseingBonusGame:
            // A lost level leaves its music playing; it ends with the battle.
            SetCaption("");
            StopLevelMusic();
            break;
        default: break;
    }
}

// The music of levels 1 to 3 ("Sound_BonusBG01" to "Sound_BonusBG03") on the player's music
// channel, where pattern jingles duck it and a machine lock pauses it.
void BonusShowBossPageController::PlayLevelMusic() {
    const int32_t level = m_Data ? m_Data->GetCurrentBossID() : 0;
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
    for (int32_t value = static_cast<int32_t>(Music::Sound_BonusBG01);
         value <= static_cast<int32_t>(Music::Sound_BonusBG03); ++value)
        if (static_cast<size_t>(value) < sounds->BGMClipArray.size() &&
            sounds->BGMClip() == sounds->BGMClipArray[static_cast<size_t>(value)]) {
            sounds->StopBGM();
            return;
        }
}

void BonusShowBossPageController::Update() {
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    if (Elapse(roundCallLeft_)) {
        const int32_t level = m_Data ? std::clamp(m_Data->GetCurrentBossID(), 0, 2) : 0;
        BingoAudioManager::PlayBonus(static_cast<Sound>(static_cast<int32_t>(Sound::Sound_OsRound1) + level));
    }
    if (Elapse(fightCallLeft_)) BingoAudioManager::PlayBonus(Sound::Sound_OsFight);
    if (Elapse(presentLeft_)) Request(EBonusState::StartFight);
    if (Elapse(fightLeft_)) {
        PlayLevelMusic();
        Request(EBonusState::Fighting);
    }
}

}  // namespace Korvane::Bingo::Halvane
