/*
 * Holds what small and large cards share: building the cells, reading the model's card, painting a
 * ball's result and restoring a round. Nothing of the model's card is stored; CardData() looks it
 * up on each call and returns null when there is none to read, which callers must check.
 * BuildCells has to run before cells can be painted, and RecordPosition before MoveBack can return
 * a card to its place. Subclasses supply the Blackout cover and decide whether the gold win is
 * shown.
 */
#include "bingo/common/client/views/CardControllerBase.h"

#include "bingo/common/PatternBingoModel.h"
#include "engine/input/Collider.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

ENGINE_TYPE(Korvane::Bingo::Client::CardControllerBase, "Korvane.Bingo.Client.CardControllerBase") {
    using C = Korvane::Bingo::Client::CardControllerBase;
    type.Base<engine::Behaviour>()
        .Field("iCardID", &C::iCardID)
        .Field("iCardType", &C::iCardType)
        .Field("CardCell", &C::CardCell)
        .Field("m_goLogo", &C::m_goLogo)
        .Field("jackpotGoldWinBets", &C::jackpotGoldWinBets)
        .Method("RecordPosition", &C::RecordPosition);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;
using RIZori::PBCard;

PatternBingoModel* CardControllerBase::Model() { return PatternBingoModel::Current(); }

int32_t CardControllerBase::LastBallIndex() {
    const PatternBingoModel* model = Model();
    return model ? model->LastBallIndex() : PatternBingoModel::kBalls - 1;
}

int32_t CardControllerBase::BlackoutID() {
    const PatternBingoModel* model = Model();
    return model ? model->BlackoutID() : -1;
}

// An id is refused at the smaller of two limits: the cards this kind may read and the cards the
// model has. With a limit of 4, id 4 gives null even if the model holds 20 cards.
const PBCard* CardControllerBase::CardData() const {
    PatternBingoModel* model = Model();
    if (!model || iCardID < 0 || iCardID >= cardsRead_ || iCardID >= static_cast<int32_t>(model->Cards().size()))
        return nullptr;
    return model->Cards()[static_cast<size_t>(iCardID)];
}

// The list is complete before BuildCells adds copies under the same parent and with the same
// names, so a copy is not taken for a placeholder.
std::vector<engine::Transform*> CardControllerBase::CellPlaceholders() const {
    std::vector<engine::Transform*> placeholders;
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (child->gameObject()->name().find("CardCell") != std::string::npos) placeholders.push_back(child);
    }
    return placeholders;
}

// Cells fill the array in the placeholders' child order, which therefore decides the cell that
// shows a given number. Placeholders past the 15th stay untouched.
size_t CardControllerBase::BuildCells(const std::vector<engine::Transform*>& placeholders, bool upright) {
    engine::GameObject* cellTemplate = CardCell.Get();
    size_t slot = 0;
    for (engine::Transform* placeholder : placeholders) {
        if (!cellTemplate || slot >= m_ary_cCellController.size()) break;
        engine::GameObject* cell = engine::Object::Instantiate(*cellTemplate, transform());
        cell->SetName(placeholder->gameObject()->name());
        cell->transform()->SetLocalPosition(placeholder->localPosition());
        if (upright) cell->transform()->SetLocalEulerAngles({0, 0, 0});
        m_ary_cCellController[slot++] = cell->GetComponent<CardCellController>();
        engine::Object::DestroyImmediate(placeholder->gameObject());
    }
    return slot;
}

// A ball without recorded states leaves the cells as they are.
void CardControllerBase::ShowCellsAt(const PBCard& card, int32_t iSeq, int32_t bet) {
    const auto* states = card.GetCellStateBySeq(iSeq);
    if (!states) return;
    const auto seq = static_cast<size_t>(iSeq);
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        const CellState state = (*states)[i];
        cell->SetState(state);
        // The model gives the possible win in bets: 20 at a bet of 5 is shown as 100.
        if (state == CellState::HitPossible || state == CellState::HitSqueezePossible)
            cell->SetiPossibleValue(card.ary2_iEachBallCellPossible()[seq][i] * bet);
    }
}

// Restores a card in one pass. Order matters: the ball's states come first, then squeeze cells are
// painted over them, then a won Blackout puts its cover on.
void CardControllerBase::RecoverData(int32_t iBallIdx) {
    PatternBingoModel* model = Model();
    const PBCard* card = CardData();
    if (!model || !card) return;
    const auto* states = card->GetCellStateBySeq(iBallIdx);
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i) {
        CardCellController* cell = m_ary_cCellController[i].Get();
        if (!cell) continue;
        if (states) cell->SetState((*states)[i]);
        cell->SetiPossibleValue(card->ary_iEachCellPossible()[i] * model->iBet());
    }
    const auto& possible = card->vec_iPossiblePatternID();
    const auto& positions = card->vec_iPossiblePatternPos();
    // Entry k of the pattern list belongs to entry k of the position list, which may be shorter or
    // hold a position outside the card.
    for (size_t k = 0; k < possible.size(); ++k) {
        if (card->IsSqueezePattern(possible[k]) && k < positions.size() && positions[k] >= 0 &&
            positions[k] < PBCard::kCells)
            if (CardCellController* cell = Cell(positions[k])) cell->SetState(CellState::HitSqueezePossible);
        if (possible[k] == card->BlackoutID()) m_bIsOneToBingo = true;
    }
    for (int32_t id : card->vec_iWonPatternID()) {
        if (id != card->BlackoutID()) continue;
        m_bBingo = true;
        ShowBlackoutCover();
        if (ShowsGoldWin()) {
            // When the bingo type gives no amount, the figure is made visible with the text it
            // already has.
            if (const std::optional<int32_t> win = BlackoutGoldWin(card->iBingoType()))
                ShowGoldWin(true, *win);
            else if (engine::TextMesh* score = goldWinScore_.Get())
                score->gameObject()->SetActive(true);
            SetTouch(m_goLogo.Get(), false);
        }
    }
}

void CardControllerBase::SetbIsBlinkHitPattern(bool value) {
    m_bIsBlinkHitPattern = value;
    for (auto& cell : m_ary_cCellController)
        if (cell) cell->SetbIsBlinkHitPattern(value);
}

// Adds blinking cells without stopping those of an earlier pattern; SetbIsBlinkHitPattern(false)
// ends them together. An unknown id changes nothing.
void CardControllerBase::SetiCurrentBlinkPatternID(int32_t id) {
    const PatternBingoModel* model = Model();
    const RIZori::PBPattern* pattern = model ? model->PatternByID(id) : nullptr;
    if (!pattern) return;
    m_iCurrentBlinkPatternID = id;
    for (size_t i = 0; i < m_ary_cCellController.size(); ++i)
        if (CardCellController* cell = m_ary_cCellController[i].Get(); cell && pattern->ary_bPosition[i])
            cell->SetbIsBlinkHitPattern(true);
}

void CardControllerBase::RecordPosition() {
    originPosition_ = transform()->localPosition();
    hiddenPosition_ = {1000, 1000, 1000};
}

void CardControllerBase::MoveBack(bool toOrigin) {
    transform()->SetLocalPosition(toOrigin ? originPosition_ : hiddenPosition_);
}

// With jackpotGoldWinBets at 2500 and a bet of 2, a Jackpot gives 5000 and a Normal bingo 3000.
std::optional<int32_t> CardControllerBase::BlackoutGoldWin(RIZori::BingoType type) const {
    const RIZori::PatternBingoModel* model = Model();
    if (!model) return std::nullopt;
    if (type == RIZori::BingoType::Jackpot)
        return model->iBet() * (jackpotGoldWinBets > 0 ? jackpotGoldWinBets : kGoldWinBets);
    if (type == RIZori::BingoType::Normal) return model->iBet() * kGoldWinBets;
    return std::nullopt;
}

// Here the ball index decides, not the bingo type: the jackpot figure applies while the index is
// below kDealtBalls. Without a model the result is 0.
int32_t CardControllerBase::GoldWinAtBall(int32_t iBallIdx) const {
    const PatternBingoModel* model = Model();
    const bool jackpot = jackpotGoldWinBets > 0 && iBallIdx < PatternBingoModel::kDealtBalls;
    return model ? model->iBet() * (jackpot ? jackpotGoldWinBets : kGoldWinBets) : 0;
}

void CardControllerBase::ShowGoldWin(bool show, int32_t amount) {
    engine::TextMesh* score = goldWinScore_.Get();
    if (!score) return;
    score->gameObject()->SetActive(show);
    if (show) score->text = std::to_string(amount);
}

void CardControllerBase::SetTouch(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

}  // namespace Korvane::Bingo::Client
