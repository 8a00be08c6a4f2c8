/*
 * Shows one bonus card. Awake swaps its fifteen placeholder children for cell prefabs, and later
 * methods reach those cells through Cell, skipping any that were not built. Card data comes in per
 * round through SetCurrentRoundCardData, and Current hands the active round's card to the drawing
 * methods. ShowScenario and ShowLockScenario draw a ball or lock result, record the pattern to
 * blink and start the award effect for patterns that earn one. Clean blanks the cells and win
 * flags but keeps the round cards.
 */
#include "bingo/quenmoor/client/views/BonusMainCardController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/quenmoor/client/views/BonusCardCell.h"
#include "bingo/quenmoor/model/PBBonusCard.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusMainCardController, "Korvane.Bingo.Quenmoor.BonusMainCardController") {
    using C = Korvane::Bingo::Quenmoor::BonusMainCardController;
    type.Base<engine::Behaviour>()
        .Field("iCardID", &C::iCardID)
        .Field("cellPrefab", &C::cellPrefab)
        .Field("m_AwardEffect", &C::m_AwardEffect)
        .Field("m_CellBeginPoint", &C::m_CellBeginPoint)
        .Field("m_tmBetNumber", &C::m_tmBetNumber)
        .Field("CardIDText", &C::CardIDText);
}

namespace Korvane::Bingo::Quenmoor {

using RIZori::Quenmoor::CellState;
using RIZori::Quenmoor::PatternBingoManager;

namespace {
PatternBingoManager* Model() { return PatternBingoManager::HasInstance() ? &PatternBingoManager::Instance() : nullptr; }
int32_t Bet() {
    PatternBingoManager* model = Model();
    return model ? model->iBet() : 0;
}
// Pattern 15 is not listed because both callers test for it first and start the effect in that
// branch.
bool HasBigAward(int32_t pattern) { return pattern == 8 || pattern == 12 || pattern == 13 || pattern == 14; }
}  // namespace

// Replaces the placeholders by cells of the prefab. An early return leaves Ready false, and Cell
// then gives null for the slots not filled.
void BonusMainCardController::Awake() {
    if (!cellPrefab) {
        PBDebug::LogError("BonusMainCardController: cellPrefab is not set on " + gameObject()->name());
        return;
    }
    // The children are gathered before any is replaced, since the new cells join the same parent
    // and take names that also contain CardCell.
    std::vector<engine::Transform*> placeholders;
    for (int32_t i = 0; i < transform()->childCount(); ++i)
        if (engine::Transform* child = transform()->GetChild(i);
            child->gameObject()->name().find("CardCell") != std::string::npos)
            placeholders.push_back(child);
    if (placeholders.size() != kCells) {
        PBDebug::LogError("BonusMainCardController: " + gameObject()->name() + " needs 15 CardCell children, has " +
                          std::to_string(placeholders.size()));
        return;
    }
    for (engine::Transform* child : placeholders) {
        engine::GameObject* made = engine::Object::Instantiate(*cellPrefab.Get(), transform());
        made->transform()->SetPosition(child->position());
        made->SetName(child->gameObject()->name());
        auto* cell = made->GetComponent<BonusCardCell>();
        if (!cell) {
            PBDebug::LogError("BonusMainCardController: cellPrefab has no BonusCardCell");
            return;
        }
        cell->DisableLockCell();
        // Slots fill in child order, so the order of the placeholders fixes which index, and so
        // which card number, a cell gets.
        m_ary_cCellController[static_cast<size_t>(cellsBuilt_++)] = cell;
        engine::Object::Destroy(child->gameObject());
    }
    if (engine::Transform* gold = transform()->Find("GoldWinScore")) {
        m_tmGoldWinScore = gold->gameObject()->GetComponent<engine::TextMesh>();
        gold->gameObject()->SetActive(false);
    }
}

BonusCardCell* BonusMainCardController::Cell(int32_t i) const {
    if (i < 0 || i >= kCells) return nullptr;
    return m_ary_cCellController[static_cast<size_t>(i)].Get();
}

const RIZori::Quenmoor::PBBonusCard* BonusMainCardController::Current() const {
    if (m_iCurrentRound < 0 || m_iCurrentRound >= kRounds) return nullptr;
    return m_pbCardData[static_cast<size_t>(m_iCurrentRound)];
}

void BonusMainCardController::Clean() {
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i)) {
            cell->SetCellState(CellState::None);
            cell->m_bLock = false;
            cell->SwitchLockCell(false, false);
            cell->DisableLockCell();
        }
    if (m_tmBetNumber) m_tmBetNumber->text = std::to_string(Bet());
    // The id counts from 0 while the card shows it from 1, so iCardID 0 reads 1.
    if (CardIDText) CardIDText->text = std::to_string(iCardID + 1);
    m_bBingo = m_bIsOneToBingo = false;
    if (m_tmGoldWinScore) m_tmGoldWinScore->gameObject()->SetActive(false);
}

// Stores the card for a round from 0 to 7 and makes that round current in the same step; other
// rounds are ignored. Passing null empties the round, and Current then returns null.
void BonusMainCardController::SetCurrentRoundCardData(int32_t iRound, const RIZori::Quenmoor::PBBonusCard* card) {
    if (iRound < 0 || iRound >= kRounds) return;
    m_pbCardData[static_cast<size_t>(iRound)] = card;
    m_iCurrentRound = iRound;
}

// The numbers are taken from round 0, whichever round is current, and stay as they are while that
// round has no card.
void BonusMainCardController::ChangeCardNumber() {
    const auto* card = m_pbCardData[0];
    if (!card) return;
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i)) {
            cell->iCardID = card->ID();
            cell->SetNumber(card->ary_iCardNumber()[static_cast<size_t>(i)]);
        }
}

void BonusMainCardController::SetbIsBlinkHitPattern(bool value) {
    m_bIsBlinkHitPattern = value;
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i)) cell->SetBlink(value);
}

// Accepts 0 to 15; any other id, such as -1, leaves the former pattern and its blinking in place.
void BonusMainCardController::SetiCurrentBlinkPatternID(int32_t value) {
    if (value < 0 || value > 15) return;
    m_iCurrentBlinkPatternID = value;
    const auto* pattern = PatternBingoManager::GetPatternByID(value);
    if (!pattern) return;
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i)) {
            // Cells outside the pattern stop blinking here but keep their state, so a new pattern
            // replaces the blinking of the previous one.
            const bool in = pattern->ary_bPosition[static_cast<size_t>(i)];
            if (in) cell->SetCellState(CellState::HitPattern);
            cell->SetBlink(in);
        }
}

void BonusMainCardController::ShowCellStates(const std::array<CellState, 15>& states, int32_t iSeq, bool restartAnim) {
    const auto* card = Current();
    for (int32_t i = 0; i < kCells; ++i) {
        BonusCardCell* cell = Cell(i);
        if (!cell) continue;
        if (restartAnim) cell->ResetAnimTime();
        const CellState state = states[static_cast<size_t>(i)];
        cell->SetCellState(state);
        // The table holds a multiple of the bet for this ball and cell: 4 at a bet of 10 shows 40.
        if (card && (state == CellState::HitPossible || state == CellState::HitSqueezePossible))
            cell->SetPossibleValue(
                card->ary2_iEachBallCellPossible()[static_cast<size_t>(iSeq)][static_cast<size_t>(i)] * Bet());
    }
}

// Draws the card as it stands after ball iSeq, which must be 0 to 29 because it indexes the
// per-ball tables.
void BonusMainCardController::ShowScenario(int32_t iSeq, int32_t iPattern, int32_t) {
    if (iSeq < 0 || iSeq > 29) return;
    // The pattern is set first, so the states drawn below for this ball overwrite the HitPattern
    // marks it makes. BeginAwardEffect also reads the id stored here.
    SetiCurrentBlinkPatternID(iPattern);
    const auto* card = Current();
    if (!card) return;
    if (const auto* states = card->GetCellStateBySeq(iSeq)) ShowCellStates(*states, iSeq, iPattern >= 0);
    const auto& possible = card->ary_cScenario()[static_cast<size_t>(iSeq)].vec_iPossiblePatternInfo();
    // Pattern 15 among the possible ones raises the flag, and a completed pattern 15 below clears
    // it again, so this test has to come first.
    if (std::find(possible.begin(), possible.end(), 15) != possible.end()) m_bIsOneToBingo = true;
    if (iPattern == 15) {
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::SurroundSound, false);
        m_bBingo = true;
        m_bIsOneToBingo = false;
        BeginAwardEffect();
    } else if (HasBigAward(iPattern)) {
        BeginAwardEffect();
    }
}

// Here the start states go first and the pattern after them, the reverse of ShowScenario, so the
// pattern's cells end up marked HitPattern whatever their start state.
void BonusMainCardController::ShowLockScenario(int32_t iPattern) {
    if (const auto* card = Current()) {
        for (int32_t i = 0; i < kCells; ++i)
            if (BonusCardCell* cell = Cell(i)) {
                cell->ResetAnimTime();
                cell->SetCellState(card->ary_StartCellState()[static_cast<size_t>(i)]);
            }
    }
    SetiCurrentBlinkPatternID(iPattern);
    if (iPattern == 15) {
        m_bBingo = true;
        m_bIsOneToBingo = false;
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::SurroundSound, false);
        BeginAwardEffect();
    } else if (HasBigAward(iPattern)) {
        BeginAwardEffect();
    }
}

void BonusMainCardController::ResetAllCardCellStartState(bool ifShowHitPattern) {
    const auto* card = Current();
    if (!card) return;
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i)) {
            CellState state = card->ary_StartCellState()[static_cast<size_t>(i)];
            // Without ifShowHitPattern a finished pattern is drawn as blank, while the other start
            // states stay.
            if (state == CellState::HitPattern && !ifShowHitPattern) state = CellState::None;
            cell->SetCellState(state);
        }
}

// Redraws the cells for one ball without restarting their animation, changing the pattern or
// starting an award.
void BonusMainCardController::ResetCardCellStateWithBall(int32_t count) {
    const auto* card = Current();
    if (!card) return;
    if (const auto* states = card->GetCellStateBySeq(count)) ShowCellStates(*states, count, false);
}

void BonusMainCardController::BeginAwardEffect() {
    if (CardBigAwardEffect* effect = m_AwardEffect.Get()) effect->BeginPatternEffect(m_iCurrentBlinkPatternID);
}

void BonusMainCardController::FinishAwardEffect() {
    if (CardBigAwardEffect* effect = m_AwardEffect.Get()) effect->FinishEffect();
}

BonusCardCell* BonusMainCardController::GetLockCell(int32_t iNumber) const {
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i); cell && cell->iCellNumber == iNumber) return cell;
    return nullptr;
}

bool BonusMainCardController::PlayLockBall(int32_t iLockNumber) {
    BonusCardCell* cell = GetLockCell(iLockNumber);
    if (!cell) return false;
    cell->PlayLockCell();
    return true;
}

bool BonusMainCardController::HaveLockBall() const {
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i); cell && cell->m_bLock) return true;
    return false;
}

void BonusMainCardController::PlayAllCardPlayLockAnimation() {
    for (int32_t i = 0; i < kCells; ++i)
        if (BonusCardCell* cell = Cell(i)) cell->SwitchLockCell(true, true);
}

engine::Vector3 BonusMainCardController::GetCellPosition(int32_t iCellNumber) const {
    for (int32_t i = 0; i < kCells; ++i) {
        BonusCardCell* cell = Cell(i);
        if (!cell || cell->iCellNumber != iCellNumber) continue;
        const engine::Vector3 begin = m_CellBeginPoint ? m_CellBeginPoint->position() : transform()->position();
        // Cells run down columns of three: index 7 is column 2, row 1, which lies 226.8 along x
        // and -81 along z from the begin point.
        return begin + engine::Vector3{static_cast<float>(i / 3) * 113.4f, 0, -static_cast<float>(i % 3) * 81.0f};
    }
    return {};
}

// Shows the fixed prize of 1500 bets, so a bet of 2 reads 3000.
void BonusMainCardController::StopBingoAnimation(int32_t) {
    if (!m_tmGoldWinScore) return;
    m_tmGoldWinScore->gameObject()->SetActive(true);
    m_tmGoldWinScore->text = std::to_string(Bet() * 1500);
    PBDebug::Log("Bonus card gold win shown");
}

void BonusMainCardController::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode == BingoNotice::BallsReady) Clean();
}

}  // namespace Korvane::Bingo::Quenmoor
