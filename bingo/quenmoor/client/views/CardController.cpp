/*
 * Shows one card and keeps it in step with the model. Awake replaces the placeholder children by
 * cells, and CardData looks the card up by iCardID each time, so no card pointer is held between
 * calls. Notices of changed cards or matches redraw numbers and marks, ShowScenario draws the
 * state after one ball, and RecoverData rebuilds the view from stored results without the win
 * animation. A blackout sets the bingo flag, and StopBingoAnimation later swaps the animation for
 * the cover and, on a small card, the gold win amount.
 */
#include "bingo/quenmoor/client/views/CardController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/input/Collider.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <vector>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::CardController, "Korvane.Bingo.Quenmoor.CardController") {
    using C = Korvane::Bingo::Quenmoor::CardController;
    type.Base<engine::Behaviour>()
        .Field("iCardID", &C::iCardID)
        .Field("iCardType", &C::iCardType)
        .Field("CardCell", &C::CardCell)
        .Field("m_goLogo", &C::m_goLogo)
        .Method("RecordPosition", &C::RecordPosition)
        .Method("StopBingoAnimation", &C::StopBingoAnimation)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Quenmoor {

using RIZori::Quenmoor::PatternBingoManager;
using RIZori::Quenmoor::PBCard;

namespace {

constexpr int32_t kBlackout = 15;
constexpr int32_t kGoldWinBets = 1500;

PatternBingoManager* Model() { return PatternBingoManager::HasInstance() ? &PatternBingoManager::Instance() : nullptr; }

}  // namespace

// Null without a model, for an id outside 0 to 3, or when the model holds fewer cards, so callers
// test it before use.
const PBCard* CardController::CardData() const {
    PatternBingoManager* model = Model();
    if (!model || iCardID < 0 || iCardID > 3 || iCardID >= static_cast<int32_t>(model->vec_cCards().size())) return nullptr;
    return model->vec_cCards()[static_cast<size_t>(iCardID)].get();
}

void CardController::Awake() {
    if (iCardType == CardType::SmallCard || iCardType == CardType::MainCard)
        if (engine::Transform* gold = transform()->Find("AnmGoldenWin"))
            goldenWin_ = gold->gameObject()->GetComponent<engine::SpriteSheetAnimation>();
    // Gathered before the loop below, because creating cells and destroying placeholders changes
    // the child list being walked.
    std::vector<engine::Transform*> placeholders;
    for (int32_t i = 0; i < transform()->childCount(); ++i)
        if (transform()->GetChild(i)->gameObject()->name().find("CardCell") != std::string::npos)
            placeholders.push_back(transform()->GetChild(i));
    size_t slot = 0;
    if (engine::GameObject* cellTemplate = CardCell.Get()) {
        for (engine::Transform* placeholder : placeholders) {
            if (slot >= m_ary_cCellController.size()) break;
            engine::GameObject* cell = engine::Object::Instantiate(*cellTemplate, transform());
            cell->SetName(placeholder->gameObject()->name());
            // Cell and placeholder share a parent, so the local position carries over unchanged.
            cell->transform()->SetLocalPosition(placeholder->localPosition());
            m_ary_cCellController[slot++] = cell->GetComponent<CardCellController>();
            engine::Object::DestroyImmediate(placeholder->gameObject());
        }
    }
    // No cell was made, either because CardCell is not set or because no child name contains
    // CardCell.
    if (slot == 0) {
        PBDebug::LogErrorF("CardController ID:{0} \t get components<CardCellController> fail!", iCardID);
        PBDebug::LogErrorF("CardController ID:{0} \t get components<BoxCollider> fail!", iCardID);
    }
    // Other card types leave goldWinScore_ unset, which makes ShowGoldWin do nothing for them.
    if (iCardType == CardType::SmallCard)
        if (engine::Transform* score = transform()->Find("GoldWinScore"))
            goldWinScore_ = score->gameObject()->GetComponent<engine::TextMesh>();
}

void CardController::Start() {
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->iCardID = iCardID;
    ChangeCardNumber();
}

// The two codes attached here must match those OnDisable detaches, or a disabled card would stay
// registered.
void CardController::OnEnable() {
    PBNotificationCenter::Instance().Attach(this, BingoNotice::CardsChanged);
    PBNotificationCenter::Instance().Attach(this, BingoNotice::CardInfoChanged);
}

void CardController::OnDisable() {
    PBNotificationCenter::Instance().Detach(this, BingoNotice::CardsChanged);
    PBNotificationCenter::Instance().Detach(this, BingoNotice::CardInfoChanged);
}

void CardController::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode == BingoNotice::CardInfoChanged) UpdateCardInfo();
    if (notify.m_iMsgCode == BingoNotice::CardsChanged) ChangeCardNumber();
}

void CardController::ChangeCardNumber() {
    const PBCard* card = CardData();
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        // The mark is cleared even when there is no card; the old number then stays.
        cell->SetState(CellState::None);
        if (card) cell->SetNumber(card->ary_iCardNumber()[i]);
    }
}

void CardController::UpdateCardInfo() {
    const PBCard* card = CardData();
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        // Blank first and mark second, so a cell that no longer matches loses its mark. Possible
        // and pattern states are wiped as well.
        cell->SetState(CellState::None);
        if (card && card->ary_bMatchNumber()[i]) cell->SetState(CellState::HitNumber);
    }
}

void CardController::ShowScenario(int32_t iSeq) {
    PatternBingoManager* model = Model();
    const PBCard* card = CardData();
    if (!model || !card || iSeq < 0 || iSeq >= PBCard::kBalls) return;
    const auto seq = static_cast<size_t>(iSeq);
    if (const auto* states = card->GetCellStateBySeq(iSeq))
        for (size_t i = 0; i < m_ary_cCellController.size(); ++i)
            if (CardCellController* cell = m_ary_cCellController[i].Get()) {
                cell->SetState((*states)[i]);
                // These two states show a prize, the table value times the bet: 5 at a bet of 10
                // gives 50.
                if ((*states)[i] == CellState::HitPossible || (*states)[i] == CellState::HitSqueezePossible)
                    cell->SetiPossibleValue(card->ary2_iEachBallCellPossible()[seq][i] * model->iBet());
            }
    const auto& scenario = card->ary_cScenario()[seq];
    // Possible patterns come before won ones, so that a blackout won with this ball clears the
    // flag set here.
    for (int32_t id : scenario.vec_iPossiblePatternInfo())
        if (id == kBlackout) m_bIsOneToBingo = true;
    for (int32_t id : scenario.vec_iWonPatternInfo()) {
        if (id != kBlackout) continue;
        m_bBingo = true;
        m_bIsOneToBingo = false;
        CardCellController* first = Cell(0);
        // The first cell's blink setting stands for the whole card: with blinking off the win is
        // recorded but no animation plays.
        if (engine::SpriteSheetAnimation* gold = goldenWin_.Get(); gold && first && first->bIsBlinkHitPattern()) {
            gold->gameObject()->SetActive(true);
            // Ball index 36 still plays GoldenWin; 37 and up play GoldenWin_Bingo.
            gold->Play(iSeq > 36 ? "GoldenWin_Bingo" : "GoldenWin");
        }
    }
}

void CardController::StopBingoAnimation(int32_t) {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    // Nothing happens unless one of the two win clips is playing, so a call without a running win
    // leaves cover and score alone.
    if (!gold || !gold->isPlaying() || (gold->currentClip() != "GoldenWin_Bingo" && gold->currentClip() != "GoldenWin")) return;
    gold->Stop();
    gold->gameObject()->SetActive(false);
    ShowCover("Card_S_BingoCover");
    if (iCardType == CardType::SmallCard) {
        PatternBingoManager* model = Model();
        ShowGoldWin(true, model ? model->iBet() * kGoldWinBets : 0);
        // The collider sits on the cover object, which is now visible, so it is turned off to stop
        // the finished card taking touches there.
        SetCoverTouch(false);
    }
}

// Takes the states after ball iBallIdx, then adds the card's overall results. Values are set for
// every cell here, not just those in a possible state.
void CardController::RecoverData(int32_t iBallIdx) {
    PatternBingoManager* model = Model();
    const PBCard* card = CardData();
    if (!model || !card) return;
    const auto* states = card->GetCellStateBySeq(iBallIdx);
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i)
        if (CardCellController* cell = m_ary_cCellController[i].Get()) {
            if (states) cell->SetState((*states)[i]);
            cell->SetiPossibleValue(card->ary_iEachCellPossible()[i] * model->iBet());
        }
    const auto& possible = card->vec_iPossiblePatternID();
    const auto& positions = card->vec_iPossiblePatternPos();
    for (size_t k = 0; k < possible.size(); ++k) {
        // Ids and positions are parallel lists, and the position list may be shorter. A valid
        // squeeze position overrides the state drawn from the ball table.
        if (RIZori::Quenmoor::PatternBingoDefine::IsSqueezePattern(possible[k]) && k < positions.size() &&
            positions[k] >= 0 && positions[k] < PBCard::kCells)
            if (CardCellController* cell = Cell(positions[k])) cell->SetState(CellState::HitSqueezePossible);
        if (possible[k] == kBlackout) m_bIsOneToBingo = true;
    }
    for (int32_t id : card->vec_iWonPatternID()) {
        if (id != kBlackout) continue;
        m_bBingo = true;
        // A recovered win goes straight to the cover, with the animation object hidden.
        if (engine::SpriteSheetAnimation* gold = goldenWin_.Get()) gold->gameObject()->SetActive(false);
        ShowCover("Card_S_BingoCover");
        if (iCardType == CardType::SmallCard) {
            const auto type = card->iBingoType();
            // Bingo types other than Normal and Jackpot show 0 as the prize.
            const bool paid = type == RIZori::Quenmoor::BingoType::Normal || type == RIZori::Quenmoor::BingoType::Jackpot;
            ShowGoldWin(true, paid ? model->iBet() * kGoldWinBets : 0);
            SetCoverTouch(false);
        }
    }
}

void CardController::Clean() {
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->SetState(CellState::None);
    if (engine::SpriteSheetAnimation* gold = goldenWin_.Get()) {
        gold->Stop();
        gold->gameObject()->SetActive(false);
    }
    if (iCardType != CardType::SmallCard) return;
    PatternBingoManager* model = Model();
    // With iCardCount 2, cards 0 and 1 are in play while 2 and 3 get the logo cover.
    const bool inPlay = model && iCardID < model->iCardCount();
    if (engine::GameObject* logo = m_goLogo.Get()) {
        logo->SetActive(!inPlay);
        // ShowCover activates the object again, so it is called just for a card out of play.
        if (!inPlay) ShowCover("Card_S_Logo");
    }
    SetCoverTouch(inPlay);
    m_bBingo = false;
    m_bIsOneToBingo = false;
    ShowGoldWin(false, 0);
}

// A closed card shows its cover with the collider off; opening reverses both.
void CardController::SetCloseCard(bool value) {
    m_bIsCloseCard = value;
    if (engine::GameObject* logo = m_goLogo.Get()) logo->SetActive(value);
    SetCoverTouch(!value);
}

void CardController::SetbIsBlinkHitPattern(bool value) {
    m_bIsBlinkHitPattern = value;
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->SetbIsBlinkHitPattern(value);
}

// Turns blinking on for the pattern's cells and leaves the others as they are, so blinking from an
// earlier pattern lasts until SetbIsBlinkHitPattern(false). Ids outside 0 to 15 are ignored.
void CardController::SetiCurrentBlinkPatternID(int32_t id) {
    if (id < 0 || id > kBlackout) return;
    m_iCurrentBlinkPatternID = id;
    const RIZori::Quenmoor::PBPattern* pattern = PatternBingoManager::GetPatternByID(id);
    if (!pattern) return;
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i)
        if (CardCellController* cell = m_ary_cCellController[i].Get(); cell && pattern->ary_bPosition[i])
            cell->SetbIsBlinkHitPattern(true);
}

// Call before MoveBack, which reads both positions.
void CardController::RecordPosition() {
    originPosition_ = transform()->localPosition();
    hiddenPosition_ = {1000, 1000, 1000};
}

// Hiding by position leaves the object active, so the card goes on receiving notices.
void CardController::MoveBack(bool toOrigin) { transform()->SetLocalPosition(toOrigin ? originPosition_ : hiddenPosition_); }

void CardController::BlackoutAnimation() {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    if (gold && gold->FindClip("GoldenWin")) gold->Play("GoldenWin");
}

void CardController::OnMouseUpAsButton() {
    // The id travels as text, so card 2 posts "2".
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CardSelected, std::to_string(iCardID));
    PBDebug::Log(ToString());
}

std::string CardController::ToString() const {
    return fmt::format("CardController ID:{0} Type:{1} Close:{2} Bingo:{3}", iCardID, static_cast<int32_t>(iCardType),
                       m_bIsCloseCard, m_bBingo);
}

void CardController::ShowCover(const char* sprite) {
    engine::GameObject* logo = m_goLogo.Get();
    if (!logo) return;
    logo->SetActive(true);
    if (auto* renderer = logo->GetComponent<engine::SpriteRenderer>()) {
        // The sprite is copied before renaming, because the renderer's sprite is a shared object
        // that others may hold.
        auto shown = std::make_shared<engine::Sprite>();
        if (renderer->sprite()) *shown = *renderer->sprite();
        shown->name = sprite;
        renderer->SetSprite(shown);
    }
}

void CardController::SetCoverTouch(bool on) {
    if (engine::GameObject* logo = m_goLogo.Get())
        if (auto* touch = logo->GetComponent<engine::Collider>()) touch->SetEnabled(on);
}

// Hiding keeps the old text; amount counts only when show is true.
void CardController::ShowGoldWin(bool show, int32_t amount) {
    engine::TextMesh* score = goldWinScore_.Get();
    if (!score) return;
    score->gameObject()->SetActive(show);
    if (show) score->text = std::to_string(amount);
}

}  // namespace Korvane::Bingo::Quenmoor
