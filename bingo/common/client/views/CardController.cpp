/*
 * Drives one small card by reading the model's card through CardData() and painting cell states,
 * numbers and the cover from it. Awake builds the cells, Start hands them the card id and numbers,
 * and notifications repaint them later. ShowScenario raises the Blackout flags and may start the
 * gold animation; StopBingoAnimation then swaps that animation for the cover and the win figure.
 * Clean takes a small card back to its state before a round.
 */
#include "bingo/common/client/views/CardController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

ENGINE_TYPE(Korvane::Bingo::Client::CardController, "Korvane.Bingo.Client.CardController") {
    using C = Korvane::Bingo::Client::CardController;
    type.Base<Korvane::Bingo::Client::CardControllerBase>()
        .Method("StopBingoAnimation", &C::StopBingoAnimation)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;
using RIZori::PBCard;

void CardController::Awake() {
    if (iCardType == CardType::SmallCard || iCardType == CardType::MainCard)
        if (engine::Transform* gold = transform()->Find("AnmGoldenWin"))
            goldenWin_ = gold->gameObject()->GetComponent<engine::SpriteSheetAnimation>();
    // A zero count means that the cell template is unset or that no child name contains
    // "CardCell".
    if (BuildCells(CellPlaceholders(), false) == 0) {
        PBDebug::LogErrorF("CardController ID:{0} \t get components<CardCellController> fail!", iCardID);
        PBDebug::LogErrorF("CardController ID:{0} \t get components<BoxCollider> fail!", iCardID);
    }
    if (iCardType == CardType::SmallCard)
        if (engine::Transform* score = transform()->Find("GoldWinScore"))
            goldWinScore_ = score->gameObject()->GetComponent<engine::TextMesh>();
}

// The module assigns iCardID after it has instantiated the copy, so the cells receive the id here
// and not while they are built.
void CardController::Start() {
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->iCardID = iCardID;
    ChangeCardNumber();
}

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

// Without a model card the states are still cleared, but the cells keep the numbers they had.
void CardController::ChangeCardNumber() {
    const PBCard* card = CardData();
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        cell->SetState(CellState::None);
        if (card) cell->SetNumber(card->ary_iCardNumber()[i]);
    }
}

void CardController::UpdateCardInfo() {
    const PBCard* card = CardData();
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        cell->SetState(CellState::None);
        if (card && card->ary_bMatchNumber()[i]) cell->SetState(CellState::HitNumber);
    }
}

// The Blackout flags are raised here and not lowered when a later ball lacks the pattern; for a
// small card Clean resets them.
void CardController::ShowScenario(int32_t iSeq) {
    PatternBingoModel* model = Model();
    const PBCard* card = CardData();
    if (!model || !card || iSeq < 0 || iSeq >= PBCard::kBalls) return;
    ShowCellsAt(*card, iSeq, model->iBet());
    const auto& scenario = card->ary_cScenario()[static_cast<size_t>(iSeq)];
    for (int32_t id : scenario.vec_iPossiblePatternInfo())
        if (id == BlackoutID()) m_bIsOneToBingo = true;
    for (int32_t id : scenario.vec_iWonPatternInfo()) {
        if (id != BlackoutID()) continue;
        m_bBingo = true;
        m_bIsOneToBingo = false;
        CardCellController* first = Cell(0);
        // The first cell blinks once SetiCurrentBlinkPatternID has marked a pattern that covers
        // it. So the same ball can be shown at its entry without the animation and again, with it,
        // when the win is presented.
        if (engine::SpriteSheetAnimation* gold = goldenWin_.Get(); gold && first && first->bIsBlinkHitPattern()) {
            gold->gameObject()->SetActive(true);
            // Ball index 36 still plays "GoldenWin"; index 37 is the first to play
            // "GoldenWin_Bingo".
            gold->Play(iSeq > 36 ? "GoldenWin_Bingo" : "GoldenWin");
        }
    }
}

// Does nothing unless one of the two gold clips is playing, so a call for a card without a running
// win changes neither its cover nor its figure.
void CardController::StopBingoAnimation(int32_t iBallIdx) {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    if (!gold || !gold->isPlaying() || (gold->currentClip() != "GoldenWin_Bingo" && gold->currentClip() != "GoldenWin"))
        return;
    gold->Stop();
    gold->gameObject()->SetActive(false);
    ShowCover("Card_S_BingoCover");
    if (iCardType == CardType::SmallCard) {
        ShowGoldWin(true, GoldWinAtBall(iBallIdx));
        SetCoverTouch(false);
    }
}

// Used by RecoverData, where the win was presented earlier: the cover appears at once, without the
// animation.
void CardController::ShowBlackoutCover() {
    if (engine::SpriteSheetAnimation* gold = goldenWin_.Get()) gold->gameObject()->SetActive(false);
    ShowCover("Card_S_BingoCover");
}

void CardController::Clean() {
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->SetState(CellState::None);
    if (engine::SpriteSheetAnimation* gold = goldenWin_.Get()) {
        gold->Stop();
        gold->gameObject()->SetActive(false);
    }
    // A card of another type keeps its Blackout flags, cover and win figure.
    if (iCardType != CardType::SmallCard) return;
    PatternBingoModel* model = Model();
    // With 10 cards in play, ids 0 to 9 get an open card that takes touches, and id 10 gets the
    // logo and no touch.
    const bool inPlay = model && iCardID < model->iCardCount();
    // A card in play keeps the logo sprite under its hidden cover, so closing it later shows the
    // logo rather than the last round's blackout cover.
    if (engine::GameObject* logo = m_goLogo.Get()) {
        logo->SetActive(!inPlay);
        SetCoverSprite("Card_S_Logo");
    }
    SetCoverTouch(inPlay);
    m_bBingo = false;
    m_bIsOneToBingo = false;
    ShowGoldWin(false, 0);
}

// Cover and touch are opposites: a closed card shows the logo and takes no touch on it.
void CardController::SetCloseCard(bool value) {
    m_bIsCloseCard = value;
    if (engine::GameObject* logo = m_goLogo.Get()) logo->SetActive(value);
    SetCoverTouch(!value);
}

void CardController::BlackoutAnimation() {
    engine::SpriteSheetAnimation* gold = goldenWin_.Get();
    if (gold && gold->FindClip("GoldenWin")) gold->Play("GoldenWin");
}

void CardController::OnMouseUpAsButton() {
    // The id travels as decimal text because the module's ShowMainCard parses a string.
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
    SetCoverSprite(sprite);
}

void CardController::SetCoverSprite(const char* sprite) {
    engine::GameObject* logo = m_goLogo.Get();
    if (!logo) return;
    if (auto* renderer = logo->GetComponent<engine::SpriteRenderer>()) {
        // The sprite is copied before its name changes, so other holders of the same shared sprite
        // keep their own picture. Without a sprite to copy, a new one carries just the name.
        auto shown = std::make_shared<engine::Sprite>();
        if (renderer->sprite()) *shown = *renderer->sprite();
        shown->name = sprite;
        renderer->SetSprite(shown);
    }
}

}  // namespace Korvane::Bingo::Client
