/*
 * Takes the battle's end from the settlement state to the player's leave. PlaySettlementProcess
 * starts the fade-in and shows the boss's objects, the fade's event calls FadeInOver, and the
 * count started there leads through CountOver to PromptDue. Only PromptDue sets isInSettlement,
 * the flag that lets a touch or a button request EndBonusGame. The base's bonus data supplies the
 * boss and the score.
 */
#include "bingo/halvane/client/views/SettlementBoardController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(SettlementBoardController, "Korvane.Bingo.Halvane.SettlementBoardController") {
    using C = SettlementBoardController;
    // FadeInOver is reached from the animation's event and OnMouseUpAsButton from the touched
    // object, so both must stay registered under these names.
    type.Base<BonusGameControllerBase>()
        .Field("m_Text", &C::m_Text)
        .Field("m_Backgroundes", &C::m_Backgroundes)
        .Field("m_Sprinkle_Flower", &C::m_Sprinkle_Flower)
        .Field("m_TouchToContinueSprite", &C::m_TouchToContinueSprite)
        .Field("m_Board", &C::m_Board)
        .Method("FadeInOver", &C::FadeInOver)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

void SettlementBoardController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::CloseingBonusGame: CloseAllObject(); break;
        case EBonusState::Fighting:
            // Clears the last battle's win, so the board does not fade in with the old amount
            // before the count starts.
            if (engine::TextMesh* text = m_Text.Get()) text->text = "0";
            break;
        case EBonusState::SettlementBonus: StartCoroutine(PlaySettlementProcess()); break;
        // Only the input is shut off here; the board stays up until a later state hides it.
        case EBonusState::EndBonusGame: isInSettlement = false; break;
        default:
            PoseAtStart();
            isInSettlement = false;
            break;
    }
}

// Before its fade-in the board is not seen.
void SettlementBoardController::PoseAtStart() {
    // The order matters: the clip goes back to its start, that pose is applied, and only then is
    // it stopped.
    if (engine::Animation* fade = GetComponent<engine::Animation>()) {
        fade->Rewind();
        fade->Sample();
        fade->Stop();
    }
    if (m_Board) m_Board->SetActive(false);
}

void SettlementBoardController::CloseAllObject() {
    for (auto* objects : {&m_Backgroundes, &m_Sprinkle_Flower})
        for (auto& object : *objects)
            if (object) object->SetActive(false);
    if (m_TouchToContinueSprite) m_TouchToContinueSprite->SetActive(false);
    if (m_Board) m_Board->SetActive(false);
}

// An index out of range is logged and shows nothing, while an empty slot within range is skipped
// silently.
void SettlementBoardController::Show(std::vector<engine::Ref<engine::GameObject>>& objects, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(objects.size())) {
        PBDebug::LogError("the settlement board has no object " + std::to_string(index) + " of " +
                          std::to_string(objects.size()));
        return;
    }
    if (engine::GameObject* object = objects[static_cast<size_t>(index)].Get()) object->SetActive(true);
}

engine::Coroutine SettlementBoardController::PlaySettlementProcess() {
    co_yield engine::WaitForSeconds(0.5f);
    if (engine::Animation* fade = GetComponent<engine::Animation>()) fade->Play();
    // Clears an earlier settlement's background, flowers and prompt. It hides the board as well,
    // so the board has to be switched on after it.
    CloseAllObject();
    if (m_Board) m_Board->SetActive(true);
    // Without data the board comes up bare; FadeInOver still runs and counts to 0.
    if (!m_Data) co_return;
    const int32_t boss = m_Data->GetCurrentBossID();
    // With boss 2 defeated, background 3 and flowers 2 are shown; with boss 2 still standing,
    // background 2 and flowers 2.
    Show(m_Backgroundes, m_Data->IsBossDefeat() ? boss + 1 : boss);
    Show(m_Sprinkle_Flower, boss);
}

void SettlementBoardController::FadeInOver() {
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    const int32_t boss = m_Data ? m_Data->GetCurrentBossID() : 0;
    // Adds the boss's index to the first result sound, so the result sounds must follow one
    // another in the enum in boss order: boss 0 plays Sound_BonusResult01 and boss 1 the value
    // after it.
    const auto result = static_cast<Sound>(static_cast<int32_t>(Sound::Sound_BonusResult01) + boss);
    if (BingoAudioManager* sounds = BingoAudioManager::Instance()) sounds->StopBGM();
    BingoAudioManager::PlayBonus(result);
    // The count runs for the length of the result sound, so both end together.
    const float won = m_Data ? static_cast<float>(m_Data->CurrentShowingScore()) : 0.0f;
    // The count outlives nothing: a board gone before its end is told nothing.
    Common::CustomTweenFloat::CreateTweenFloat(0, won, BingoAudioManager::BonusLength(result),
                                               engine::WeakBind(this, &SettlementBoardController::ShowCount),
                                               engine::WeakBind(this, &SettlementBoardController::CountOver));
}

void SettlementBoardController::ShowCount(float value) {
    // "f0" drops the decimals, so the values in between show as whole numbers too: 12.4 reads
    // "12".
    if (engine::TextMesh* text = m_Text.Get()) text->text = engine::NetFormat::ToString(value, "f0");
}

void SettlementBoardController::CountOver() {
    // The timer is kept so that OnDestroy can end it if the board goes before the prompt is due.
    promptTimer_ = Common::CustomTimmerMethodsWithLock::CreaterTimmer(
        0.5f, engine::WeakBind(this, &SettlementBoardController::PromptDue));
}

void SettlementBoardController::PromptDue() {
    promptTimer_ = nullptr;
    // Input opens together with the prompt; a touch during the count is ignored, so the count
    // cannot be skipped.
    isInSettlement = true;
    if (m_TouchToContinueSprite) m_TouchToContinueSprite->SetActive(true);
}

void SettlementBoardController::OnDestroy() {
    if (Common::CustomTimmerMethodsWithLock* timer = promptTimer_.Get()) timer->DoFinishWithoutEvent();
}

void SettlementBoardController::OnMouseUpAsButton() {
    // The flag is not cleared here but when the state changes, so the board keeps listening until
    // the request is carried out.
    if (isInSettlement && !Client::PBController::MachineLock()) Request(EBonusState::EndBonusGame);
}

void SettlementBoardController::Update() {
    if (!isInSettlement || Client::PBController::MachineLock()) return;
    // A mouse release anywhere counts, not only one on the board. A release during a lock is not
    // remembered, so the player has to press again.
    if (Client::BonusIdleProtocol::PlayOrExtraBallReleased() || engine::Input::GetMouseButtonUp(0))
        Request(EBonusState::EndBonusGame);
}

std::string SettlementBoardController::Look() const {
    // An example of the full answer is "settlement board 250, touch to continue".
    if (!m_Board || !m_Board->activeSelf()) return {};
    std::string look = "settlement board " + (m_Text ? m_Text->text : std::string());
    if (isInSettlement) look += ", touch to continue";
    return look;
}

}  // namespace Korvane::Bingo::Halvane
