/*
 * Draws one point of the board as a small state machine whose states are mostly set by the
 * container. Each change clears the whole view and then shows only what the new state needs. A
 * picked point goes from OnSelect through WaitOpening and Opening to Opened, and the end of the
 * opening animation books its score in the shared round data. A point left over goes to
 * CannotSelete and later shows what it held. Score, final flag and data must be set before the
 * state, because drawing happens inside the change.
 */
#include "bingo/halvane/client/views/BonusBoardPointController.h"

#include "bingo/common/CustomTweenScale.h"
#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/views/BattleSprites.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <charconv>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBoardPointController, "Korvane.Bingo.Halvane.BonusBoardPointController") {
    using C = BonusBoardPointController;
    type.Base<engine::Behaviour>()
        .Field("m_ScoreGObj", &C::m_ScoreGObj)
        .Field("m_EndBoard", &C::m_EndBoard)
        .Field("m_ScoreBackGround", &C::m_ScoreBackGround)
        .Field("m_CloseingBoard", &C::m_CloseingBoard)
        .Field("m_NormalIdleSprite", &C::m_NormalIdleSprite)
        .Field("m_FinalIdleSprite", &C::m_FinalIdleSprite)
        .Field("m_NormalOpenSprite", &C::m_NormalOpenSprite)
        .Field("m_FinalJOpenSprite", &C::m_FinalJOpenSprite)
        .Field("m_DarkObj", &C::m_DarkObj)
        .Field("m_FinalBallScaleEffect", &C::m_FinalBallScaleEffect)
        .Field("TMP_EndBoard", &C::TMP_EndBoard)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace {
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);
constexpr const char* kDefeatedBoard = "Bonus_PointsOpenUP";
constexpr const char* kNotDefeatedBoard = "Bonus_PointsOpenEnd";
// The opening animations' clip.
constexpr const char* kOpenClip = "Open";
}  // namespace

// The position number is the number after the name's last "_".
void BonusBoardPointController::Awake() {
    const std::string& name = gameObject()->name();
    const size_t at = name.rfind('_');
    // "Points_12" gives 12. If no digits follow the underscore, from_chars leaves m_PositionIndex
    // as it was.
    if (at != std::string::npos) std::from_chars(name.data() + at + 1, name.data() + name.size(), m_PositionIndex);
    BattleSprites::Preload(kDefeatedBoard);
    BattleSprites::Preload(kNotDefeatedBoard);
}

// SetNextPointState already applies its state at once, so this acts only when the two fields
// differ for another reason, such as their starting values.
void BonusBoardPointController::Update() {
    if (m_NextPointState != m_CurrentPointState) ChangeState();
}

void BonusBoardPointController::SetData(BonusRoundData* data, BonusBattlePointcontainer* container) {
    m_Data = data;
    container_ = container;
}

// There is no check for an unchanged state: setting the same one again redraws the point and
// restarts its clip or sound.
void BonusBoardPointController::SetNextPointState(PointState state) {
    m_NextPointState = state;
    ChangeState();
}

// Only the score label changes here. The text made by Look follows at the next state change, which
// also decides whether the label is visible.
void BonusBoardPointController::SetScore(int32_t score) {
    m_Score = score;
    if (engine::TextMesh* text = m_ScoreGObj.Get()) text->text = std::to_string(score);
}

void BonusBoardPointController::ShowObject(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void BonusBoardPointController::ShowSprite(engine::SpriteSheetAnimation* sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

// Returns the point to a blank view at normal scale, so nothing from the previous state stays
// visible. The scale effect is switched off before the scale is set back to 1.
void BonusBoardPointController::ResetPointView() {
    if (Common::CustomTweenScale* effect = m_FinalBallScaleEffect.Get()) effect->SetEnabled(false);
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    ShowObject(m_ScoreGObj ? m_ScoreGObj->gameObject() : nullptr, false);
    ShowObject(m_EndBoard ? m_EndBoard->gameObject() : nullptr, false);
    ShowObject(m_DarkObj.Get(), false);
    ShowObject(m_ScoreBackGround.Get(), false);
    for (engine::SpriteSheetAnimation* sprite :
         {m_CloseingBoard.Get(), m_NormalIdleSprite.Get(), m_FinalIdleSprite.Get(), m_NormalOpenSprite.Get(),
          m_FinalJOpenSprite.Get()})
        ShowSprite(sprite, false);
}

void BonusBoardPointController::ShowEndBoard(bool defeatedLook, bool grey) {
    engine::SpriteRenderer* board = m_EndBoard.Get();
    if (board) {
        board->gameObject()->SetActive(true);
        board->SetEnabled(true);
        board->color = grey ? kGrey : engine::Color::white();
        BattleSprites::Show(board, defeatedLook ? kDefeatedBoard : kNotDefeatedBoard, "the point's end board");
    }
    // Entry 0 belongs to the defeated look and the other entries to the opposite one: with
    // defeatedLook true only entry 0 shows, with false all but entry 0.
    for (size_t k = 0; k < TMP_EndBoard.size(); ++k) ShowObject(TMP_EndBoard[k].Get(), (k == 0) == defeatedLook);
}

void BonusBoardPointController::ShowScoreText(bool grey) {
    if (engine::TextMesh* text = m_ScoreGObj.Get()) {
        text->gameObject()->SetActive(true);
        text->color = grey ? kGrey : engine::Color::white();
    }
}

void BonusBoardPointController::ChangeState() {
    // The state is stored before drawing because Opening may finish within this same call:
    // AnimationCompleteDelegate accepts only a point in Opening and then enters ChangeState again
    // for Opened.
    m_CurrentPointState = m_NextPointState;
    ResetPointView();
    const bool defeated = m_Data && m_Data->IsBossDefeat();
    using Sound = BingoAudioManager::BonusAudioEffectEnum;
    switch (m_CurrentPointState) {
        // Makes the point pickable again and drops its final mark, so points can be used anew when
        // a level's board is set up.
        case PointState::Closeing:
            m_IsHolding = false;
            m_IsFinalBall = false;
            m_CanSelect = true;
            if (engine::SpriteSheetAnimation* look = m_CloseingBoard.Get()) {
                ShowSprite(look, true);
                look->Play(look->clips.empty() ? std::string() : look->clips.front().name);
            }
            break;
        case PointState::OnSelect:
            if (engine::SpriteSheetAnimation* idle = m_NormalIdleSprite.Get()) {
                ShowSprite(idle, true);
                // The clip tells the stages apart: Idle1 for a marked point and Idle0 for a
                // waiting one, while a final ball uses Idle2 in both.
                idle->Play(m_IsFinalBall ? "Idle2" : "Idle1");
            }
            BingoAudioManager::PlayBonus(Sound::Sound_BonusBT);
            break;
        case PointState::WaitOpening:
            if (engine::SpriteSheetAnimation* idle = m_NormalIdleSprite.Get()) {
                ShowSprite(idle, true);
                idle->Play(m_IsFinalBall ? "Idle2" : "Idle0");
            }
            break;
        case PointState::Opening: {
            // A score below 1 has no number to show, so the end board's picture takes its place,
            // chosen by whether the boss is defeated.
            if (m_Score < 1)
                ShowEndBoard(defeated, false);
            else
                ShowScoreText(false);
            ShowObject(m_ScoreBackGround.Get(), true);
            engine::SpriteSheetAnimation* open = (m_IsFinalBall ? m_FinalJOpenSprite : m_NormalOpenSprite).Get();
            // Without an opening animation the point opens at once.
            if (!open || !open->FindClip(kOpenClip)) {
                AnimationCompleteDelegate();
                break;
            }
            ShowSprite(open, true);
            open->Play(kOpenClip, engine::WeakBind(this, &BonusBoardPointController::AnimationCompleteDelegate));
            break;
        }
        case PointState::Opened:
            // Recovery goes straight to Opened without a pick, so the point is closed to picking
            // here too.
            m_CanSelect = false;
            if (m_Score < 1)
                ShowEndBoard(defeated, false);
            else
                ShowScoreText(false);
            ShowObject(m_ScoreBackGround.Get(), true);
            break;
        case PointState::CannotSelete:
            m_CanSelect = false;
            ShowObject(m_DarkObj.Get(), true);
            break;
        case PointState::CannotSeleteAndShowScore:
            m_CanSelect = false;
            ShowObject(m_DarkObj.Get(), true);
            // A point nobody picked shows the other outcome's picture.
            if (m_Score < 1)
                ShowEndBoard(!defeated, true);
            else
                ShowScoreText(true);
            break;
    }
    // When the opening ended within this call, the state is already Opened by now, and the text is
    // written for that state.
    if (engine::TextMesh* text = GetComponent<engine::TextMesh>()) text->text = Look();
}

void BonusBoardPointController::WaitToOpen() {
    SetNextPointState(PointState::WaitOpening);
    if (m_Data) m_Data->m_CurrentClickPosition = transform()->position();
}

// The text size is set after the state change and holds for Opened too, since clearing the view
// does not touch it: 1.2 for a critical score, otherwise 1.
void BonusBoardPointController::OpenPoint() {
    SetNextPointState(PointState::Opening);
    if (engine::TextMesh* text = m_ScoreGObj.Get())
        text->characterSize = m_Data && m_Data->m_IsPlayingCriticalScore ? 1.2f : 1.0f;
}

void BonusBoardPointController::AnimationCompleteDelegate() {
    // An animation that ends after the point has moved to another state is ignored, so its score
    // is not added to the total.
    if (!m_Data || m_CurrentPointState != PointState::Opening) return;
    m_Data->m_CurrentClickPosition = transform()->position();
    // The point's score joins the running total: 300 shown and 50 here make 350.
    m_Data->SetCurrentShowingScore(m_Data->CurrentShowingScore() + m_Score);
    SetNextPointState(PointState::Opened);
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBTOpen01);
    // The position is appended before m_CurrentOpenedIndex rises, so the list has an entry for
    // each index below that count, as OnRecover needs.
    m_Data->m_CurrentOpenedIndexPositionList.push_back(m_PositionIndex);
    m_Data->SaveBonusGameDataAndSendServer();
    ++m_Data->m_CurrentOpenedIndex;
}

void BonusBoardPointController::OnEnterTouch() { SetNextPointState(PointState::OnSelect); }

// Ends picking for this point while its state stays OnSelect; the container moves it to
// WaitOpening when its turn comes.
void BonusBoardPointController::OnOutTouch() {
    ShowSprite(m_CloseingBoard.Get(), false);
    m_CanSelect = false;
}

// The container decides whether the tap counts. Before SetData there is no container and a tap
// does nothing.
void BonusBoardPointController::OnMouseUpAsButton() {
    if (container_) container_->Pick(this);
}

std::string BonusBoardPointController::Look() const {
    switch (m_CurrentPointState) {
        case PointState::Closeing: return "?";
        case PointState::OnSelect:
        case PointState::WaitOpening: return "*";
        case PointState::Opening:
        case PointState::Opened:
        // A score of 0 reads "x" and 250 reads "250". During Opening the outcome is already in the
        // text.
        case PointState::CannotSeleteAndShowScore: return m_Score < 1 ? "x" : std::to_string(m_Score);
        case PointState::CannotSelete: return "-";
    }
    return "?";
}

}  // namespace Korvane::Bingo::Halvane
