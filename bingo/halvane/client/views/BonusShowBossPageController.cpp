#include "bingo/halvane/client/views/BonusShowBossPageController.h"

#include "bingo/halvane/client/BonusRoundData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusShowBossPageController, "Korvane.Bingo.Halvane.BonusShowBossPageController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_Caption", &BonusShowBossPageController::m_Caption)
        .Field("m_LevelMusic", &BonusShowBossPageController::m_LevelMusic);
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
            presentLeft_ = kPresentTime;
            break;
        case EBonusState::StartFight:
            SetCaption("Fight!");
            fightLeft_ = kFightCallTime;
            break;
        case EBonusState::Fighting:
        case EBonusState::EndBonusGame:
        case EBonusState::CloseingBonusGame: SetCaption(""); break;
        default: break;
    }
}

void BonusShowBossPageController::PlayLevelMusic() {
    const int32_t level = m_Data ? m_Data->GetCurrentBossID() : 0;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source || level < 0 || static_cast<size_t>(level) >= m_LevelMusic.size() ||
        !m_LevelMusic[static_cast<size_t>(level)])
        return;
    source->SetClip(m_LevelMusic[static_cast<size_t>(level)]);
    source->loop = true;
    source->Play();
}

void BonusShowBossPageController::StopMusic() {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) source->Stop();
}

void BonusShowBossPageController::Update() {
    if (Elapse(presentLeft_)) Request(EBonusState::StartFight);
    if (Elapse(fightLeft_)) {
        PlayLevelMusic();
        Request(EBonusState::Fighting);
    }
}

}  // namespace Korvane::Bingo::Halvane
