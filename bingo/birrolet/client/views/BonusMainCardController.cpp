/*
 * Drives one bonus card from Awake, which swaps the scene's placeholder cells for real ones, to
 * the showing of each ball's result. Card data is handed in per round through
 * SetCurrentRoundCardData, and ShowScenario then reads the current round's card to set cell
 * states, blinking and awards. Expanding a column is a sequence run from outside: PlayExpandEffect
 * records the column, SetExpandCell later expands its three cells, and a counter follows the
 * cells' closing animations. Clean returns the view to its starting look, at Start and whenever
 * BallsReady arrives.
 */
#include "bingo/birrolet/client/views/BonusMainCardController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/birrolet/client/views/CardCellController.h"
#include "bingo/birrolet/model/EnumPatternID.h"
#include "bingo/birrolet/model/PBBonusCard.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/common/client/views/CardBigAwardEffect.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <vector>

ENGINE_TYPE(Korvane::Bingo::Birrolet::BonusMainCardController, "Korvane.Bingo.Birrolet.BonusMainCardController") {
    using C = Korvane::Bingo::Birrolet::BonusMainCardController;
    // m_tmGoldWinScore is not registered with the other fields, because Awake looks it up by the
    // child name "GoldWinScore".
    type.Base<engine::Behaviour>()
        .Field("iCardID", &C::iCardID)
        .Field("cellPrefab", &C::cellPrefab)
        .Field("m_AwardEffect", &C::m_AwardEffect)
        .Field("m_ExpandEffect", &C::m_ExpandEffect)
        .Field("BetAmountText", &C::BetAmountText)
        .Field("CardIDText", &C::CardIDText);
}

namespace Korvane::Bingo::Birrolet {

using Client::eAwardType;
using Client::eMaskType;
using RIZori::CellState;

namespace {
using RIZori::Birrolet::EnumPatternID;
constexpr int32_t Id(EnumPatternID pattern) { return static_cast<int32_t>(pattern); }
// Without a current model the bet counts as 0, so the bet text and the amounts multiplied by it
// show 0 instead of failing.
int32_t CardBet() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    return model ? model->iBet() : 0;
}
// Columns stand this far apart on the card; the expansion moves along with them.
constexpr float kColumnPitch = 145;
}  // namespace

void BonusMainCardController::Awake() {
    if (!cellPrefab) {
        PBDebug::LogError("BonusMainCardController: cellPrefab is not set on " + gameObject()->name());
        return;
    }
    // The placeholders are gathered before anything is made. The new cells become children of this
    // same transform and take over the "CardCell" names, so a single loop that both searched and
    // instantiated could pick up its own results.
    std::vector<engine::Transform*> placeholders;
    for (int32_t i = 0; i < transform()->childCount(); ++i)
        if (engine::Transform* child = transform()->GetChild(i);
            child->gameObject()->name().find("CardCell") != std::string::npos)
            placeholders.push_back(child);
    // A wrong count is logged but does not stop the set-up: with fewer placeholders the last slots
    // stay empty, which is why users of Cell check for null, and with more the loop below ends
    // after 15.
    if (placeholders.size() != static_cast<size_t>(kCells))
        PBDebug::LogError("BonusMainCardController: " + gameObject()->name() + " needs 15 CardCell children, has " +
                          std::to_string(placeholders.size()));
    size_t index = 0;
    for (engine::Transform* child : placeholders) {
        if (index >= m_ary_cCellController.size()) break;
        engine::GameObject* made = engine::Object::Instantiate(*cellPrefab.Get(), transform());
        // Position and name are copied while the placeholder still exists; it is destroyed at the
        // end of the pass. The order of the children decides the cell index, so index / 3 is the
        // column and index % 3 the place in it: cell 7 is the middle of column 2.
        made->transform()->SetPosition(child->position());
        made->SetName(child->gameObject()->name());
        auto* cell = made->GetComponent<CardCellController>();
        if (!cell) {
            PBDebug::LogError("BonusMainCardController: cellPrefab has no Birrolet CardCellController");
            return;
        }
        cell->DisableExpandingCell();
        m_ary_cCellController[index++] = cell;
        engine::Object::Destroy(child->gameObject());
    }
    // Slot k receives the centre cell of column k, so this has to follow the loop that fills the
    // cell array.
    for (size_t k = 0; k < CENTER_CELL_INDEXES.size(); ++k)
        if (CardCellController* cell = Cell(CENTER_CELL_INDEXES[k]))
            m_ary_CellExpandingPositions[k] = cell->transform();
    if (engine::Transform* gold = transform()->Find("GoldWinScore")) {
        m_tmGoldWinScore = gold->gameObject()->GetComponent<engine::TextMesh>();
        gold->gameObject()->SetActive(false);
    }
}

void BonusMainCardController::Start() {
    // The effect's placed position serves as that of column 0. It is saved before PlayExpandEffect
    // first moves the effect, since later positions are worked out from it.
    if (BonusStickTextureEffect* effect = m_ExpandEffect.Get()) m_ExpandEffectPos = effect->transform()->position();
    Clean(true);
}

// The one bounds-checked way to a cell. Callers may pass an index worked out from an unchecked
// column and need only test the result for null.
CardCellController* BonusMainCardController::Cell(int32_t index) const {
    if (IsInvalidCardCellIndex(index)) return nullptr;
    return m_ary_cCellController[static_cast<size_t>(index)].Get();
}

// Gives null for a round whose card has not been set, as well as for a round out of range.
const RIZori::Birrolet::PBBonusCard* BonusMainCardController::Current() const {
    if (m_iCurrentRound < 0 || m_iCurrentRound >= kRounds) return nullptr;
    return m_pbCardData[static_cast<size_t>(m_iCurrentRound)];
}

// With isShowExpendeCell false, the locks and the expanding marks stay as they are and the rest is
// reset. The stored cards, the current round and the current blink pattern survive either way.
void BonusMainCardController::Clean(bool isShowExpendeCell) {
    for (int32_t i = 0; i < kCells; ++i) {
        CardCellController* cell = Cell(i);
        if (!cell) continue;
        cell->SetExpanded(false, false);
        cell->SetBonusState(CellState::None);
        if (!isShowExpendeCell) continue;
        cell->LockCell(false);
        // Remainder 1 picks cells 1, 4, 7, 10 and 13, the same ones as CENTER_CELL_INDEXES; only
        // these are set up as expanding cells.
        if (i % 3 == 1)
            cell->EnableExpandingCell();
        else
            cell->DisableExpandingCell();
    }
    if (engine::TextMesh* bet = BetAmountText.Get()) bet->text = std::to_string(CardBet());
    // iCardID counts from 0 and the player sees it from 1, so card 0 reads "1".
    if (engine::TextMesh* id = CardIDText.Get()) id->text = std::to_string(iCardID + 1);
    PBDebug::LogF("Clean CardID:{0}", iCardID);
    m_bBingo = false;
    m_bIsOneToBingo = false;
    if (m_tmGoldWinScore) m_tmGoldWinScore->gameObject()->SetActive(false);
    FinishExpandEffect();
}

// Keeps the bare pointer without taking ownership, so the card must outlive its use here. The
// round given also becomes the one ShowScenario reads; a round outside 0 to 7 changes nothing, and
// a null card leaves that round without data.
void BonusMainCardController::SetCurrentRoundCardData(int32_t iRound, const RIZori::Birrolet::PBBonusCard* card) {
    if (iRound < 0 || iRound >= kRounds) return;
    m_pbCardData[static_cast<size_t>(iRound)] = card;
    m_iCurrentRound = iRound;
}

// Reads round 0 whatever the current round is, so that round's card must be set first or the
// numbers stay unchanged.
void BonusMainCardController::ChangeCardNumber() {
    const RIZori::Birrolet::PBBonusCard* card = m_pbCardData[0];
    if (!card) return;
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i)) {
            // The cell takes the ID of the card data, not this controller's own iCardID.
            cell->iCardID = card->ID();
            cell->SetNumber(card->ary_iCardNumber()[static_cast<size_t>(i)]);
        }
}

// Gives all the cells the same value and so overrides the cell-by-cell choice of
// SetiCurrentBlinkPatternID; whichever of the two runs last decides what blinks.
void BonusMainCardController::SetbIsBlinkHitPattern(bool value) {
    m_bIsBlinkHitPattern = value;
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i)) cell->SetBonus_bIsBlinkHitPattern(value);
}

// Ids below 0 or above Blackout are ignored and leave the earlier pattern in place. A valid id is
// stored even when no pattern is found for it, in which case the cells' blink flags are not
// touched.
void BonusMainCardController::SetiCurrentBlinkPatternID(int32_t value) {
    if (value < 0 || value > Id(EnumPatternID::Blackout)) return;
    m_iCurrentBlinkPatternID = value;
    const RIZori::PBPattern* pattern = RIZori::Birrolet::PatternBingoManager::GetPatternByID(value);
    if (!pattern) return;
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i))
            cell->SetBonus_bIsBlinkHitPattern(pattern->ary_bPosition[static_cast<size_t>(i)]);
}

// Shows the result of ball iSeq, counted from 0 within the round. A negative iPattern means the
// ball completed no pattern: states and possible wins are still shown, but no award starts.
void BonusMainCardController::ShowScenario(int32_t iSeq, int32_t iPattern, int32_t) {
    if (iSeq < 0 || iSeq >= kBallsInRound) return;
    // This comes before the award code below, since BeginAwardEffect chooses its mask by the
    // stored pattern id and not by iPattern.
    SetiCurrentBlinkPatternID(iPattern);
    const RIZori::Birrolet::PBBonusCard* card = Current();
    if (!card) return;
    const size_t seq = static_cast<size_t>(iSeq);
    if (const auto* states = card->GetCellStateBySeq(iSeq))
        for (int32_t i = 0; i < kCells; ++i) {
            CardCellController* cell = Cell(i);
            if (!cell) continue;
            // The animation time restarts just for a ball that completes a pattern; after other
            // balls the cells carry on from where they are.
            if (iPattern >= 0) cell->ResetAnimTime();
            const CellState state = (*states)[static_cast<size_t>(i)];
            cell->SetBonusState(state);
            // Only these two states carry a possible win. The card holds it as a multiple of the
            // bet: 12 at a bet of 5 is shown as 60.
            if (state == CellState::HitPossible || state == CellState::HitSqueezePossible)
                cell->SetBonus_iPossibleValue(card->ary2_iEachBallCellPossible()[seq][static_cast<size_t>(i)] *
                                              CardBet());
        }
    // The flag is raised here and not lowered when a later ball lacks Blackout in its list;
    // completing Blackout or calling Clean lowers it.
    const std::vector<int32_t>& possible = card->ary_cScenario()[seq].vec_iPossiblePatternInfo();
    if (std::find(possible.begin(), possible.end(), Id(EnumPatternID::Blackout)) != possible.end())
        m_bIsOneToBingo = true;
    // Has to follow the check above, so that the ball completing Blackout leaves m_bIsOneToBingo
    // false even if its own list still names the pattern.
    if (iPattern == Id(EnumPatternID::Blackout)) {
        m_bBingo = true;
        m_bIsOneToBingo = false;
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::SurroundSound, false);
        BeginAwardEffect();
    } else if (iPattern == Id(EnumPatternID::RailTwoLine) || iPattern == Id(EnumPatternID::DoubleH) ||
               iPattern == Id(EnumPatternID::SuperSquare)) {
        BeginAwardEffect();
    }
}

// Works from m_iCurrentBlinkPatternID, so a call from outside replays the award of the last valid
// pattern set. Patterns other than the three tested here start nothing.
void BonusMainCardController::BeginAwardEffect() {
    Client::CardBigAwardEffect* effect = m_AwardEffect.Get();
    if (!effect) return;
    // RailTwoLine reaches here too, and shows no award.
    if (m_iCurrentBlinkPatternID == Id(EnumPatternID::Blackout))
        effect->BeginEffect(-1, eMaskType::MASK_NONE, eAwardType::AWARD_BINGO);
    else if (m_iCurrentBlinkPatternID == Id(EnumPatternID::SuperSquare))
        effect->BeginEffect(-1, eMaskType::MASK_Square, eAwardType::AWARD_COMMON);
    else if (m_iCurrentBlinkPatternID == Id(EnumPatternID::DoubleH))
        effect->BeginEffect(-1, eMaskType::MASK_DoubleH, eAwardType::AWARD_COMMON);
}

void BonusMainCardController::FinishAwardEffect() {
    if (Client::CardBigAwardEffect* effect = m_AwardEffect.Get()) effect->FinishEffect();
}

// With isResetScale the cells also return to scale one, and ResumeCellAnimation does not bring
// back the scale they had.
void BonusMainCardController::PauseCellAnimation(bool isResetScale) {
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i)) {
            cell->PauseAnim();
            if (isResetScale) cell->transform()->SetLocalScale(engine::Vector3::one());
        }
    // The effect component is disabled while its object stays active, so the same activeSelf test
    // in ResumeCellAnimation finds it again. An effect whose object is inactive is left alone by
    // both.
    if (Client::CardBigAwardEffect* effect = m_AwardEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(false);
    if (BonusStickTextureEffect* effect = m_ExpandEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(false);
}

void BonusMainCardController::ResumeCellAnimation() {
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i)) cell->ResumeAnim();
    if (Client::CardBigAwardEffect* effect = m_AwardEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(true);
    if (BonusStickTextureEffect* effect = m_ExpandEffect.Get(); effect && effect->gameObject()->activeSelf())
        effect->SetEnabled(true);
}

// Counts the centres that are set and accepts columns below that count: with all five, columns 0
// to 4; with none, no column.
bool BonusMainCardController::IsValidCellColumn(int32_t iColumn) const {
    const auto count = std::count_if(m_ary_CellExpandingPositions.begin(), m_ary_CellExpandingPositions.end(),
                                     [](const engine::Ref<engine::Transform>& at) { return static_cast<bool>(at); });
    return count > 0 && iColumn >= 0 && iColumn < count;
}

// A column without a centre gives a default vector, which looks like any other position, so
// callers who need to tell them apart should ask IsValidCellColumn first.
engine::Vector3 BonusMainCardController::GetCenterPositon(int32_t iColumn) const {
    if (!IsValidCellColumn(iColumn)) return {};
    engine::Transform* centre = m_ary_CellExpandingPositions[static_cast<size_t>(iColumn)].Get();
    if (!centre) return {};
    const auto* collider = centre->gameObject()->GetComponent<engine::Collider>();
    // The collider's centre is local to the cell and is turned into a world position; without a
    // collider the cell's own position serves.
    return collider ? centre->TransformPoint(collider->center) : centre->position();
}

// Must run before SetExpandCell, which takes its column from the value stored here.
void BonusMainCardController::PlayExpandEffect(int32_t iColumn) {
    m_CurrentExpandColumn = iColumn;
    if (BonusStickTextureEffect* effect = m_ExpandEffect.Get()) {
        // The offset starts from the saved position and not from where the effect is now, so
        // repeated plays do not add up. Column 2 lies 2 * 145 = 290 to the right of column 0.
        effect->transform()->SetPosition(m_ExpandEffectPos +
                                         engine::Vector3{kColumnPitch * static_cast<float>(iColumn), 0, 0});
        effect->PlayEffect();
    }
    // Column 2 gives 3 * 2 + 1 = 7. The centre stops being an expanding cell as soon as the effect
    // starts, before the column itself is expanded.
    if (CardCellController* centre = Cell(3 * iColumn + 1)) {
        centre->LockCell(false);
        centre->DisableExpandingCell();
    }
}

bool BonusMainCardController::IsPlayingExpandEffect() const {
    const BonusStickTextureEffect* effect = m_ExpandEffect.Get();
    return effect && effect->IsPlaying();
}

void BonusMainCardController::FinishExpandEffect() {
    if (BonusStickTextureEffect* effect = m_ExpandEffect.Get()) effect->FinishEffect();
}

void BonusMainCardController::ShowExpandingCellAnimationSprite(int32_t iColumn) {
    if (CardCellController* centre = Cell(3 * iColumn + 1)) centre->SwitchShowOverExpandingCellAnimation(true);
}

// Expands the centre first and then its two neighbours: for column 2, cells 7, 6 and 8. At the
// initial column of -1 the indexes are -2, -3 and -1, which Cell rejects, so nothing happens.
void BonusMainCardController::SetExpandCell() {
    for (const int32_t index :
         {3 * m_CurrentExpandColumn + 1, 3 * m_CurrentExpandColumn, 3 * m_CurrentExpandColumn + 2})
        if (CardCellController* cell = Cell(index)) cell->SetExpanded(true, false);
}

void BonusMainCardController::StopAllShowingExpandingCellAnimation() {
    m_ShowingExpandingCellCount = 0;
    const auto done =
        engine::Delegate<void()>::Bind(this, &BonusMainCardController::OnOverExpandingCellAnimationComplete);
    for (int32_t i = 0; i < kCells; ++i) {
        CardCellController* cell = Cell(i);
        // Only cells that answer true are counted and listened to. If none does, the count stays 0
        // and no completion follows.
        if (!cell || !cell->SwitchPlayOverExpandingCellAnimation(true)) continue;
        ++m_ShowingExpandingCellCount;
        cell->OnOverExpandingAnimationSpriteOver.Add(done);
    }
}

// Takes this object's handlers off the cells, so that a cell finishing its animation later does
// not call into a destroyed controller.
void BonusMainCardController::OnDestroy() {
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i)) cell->OnOverExpandingAnimationSpriteOver.RemoveAllOf(this);
}

void BonusMainCardController::OnOverExpandingCellAnimationComplete() {
    // Runs once for each counted cell. With three cells the count goes 3, 2, 1, 0, and just the
    // last call goes on to remove the handler from all the cells.
    if (--m_ShowingExpandingCellCount > 0) return;
    const auto done =
        engine::Delegate<void()>::Bind(this, &BonusMainCardController::OnOverExpandingCellAnimationComplete);
    for (int32_t i = 0; i < kCells; ++i)
        if (CardCellController* cell = Cell(i)) cell->OnOverExpandingAnimationSpriteOver.Remove(done);
}

void BonusMainCardController::DisableLockCell(int32_t index) {
    CardCellController* cell = Cell(index);
    if (!cell) return;
    cell->LockCell(false);
    cell->DisableExpandingCell();
}

// Passes true as the second argument of SetExpanded, where Clean and SetExpandCell pass false.
void BonusMainCardController::SetExpanedCell(int32_t index, bool bExpand) {
    if (CardCellController* cell = Cell(index)) cell->SetExpanded(bExpand, true);
}

// Shows the win as 1500 times the bet, so a bet of 2 reads 3000. The text stays up until Clean
// hides it; the ball index goes to the log alone.
void BonusMainCardController::StopBingoAnimation(int32_t iBallIndex) {
    if (m_tmGoldWinScore) {
        m_tmGoldWinScore->gameObject()->SetActive(true);
        m_tmGoldWinScore->text = std::to_string(CardBet() * 1500);
    }
    PBDebug::LogWarningF("StopBingoAnimation Ball index:{0}", iBallIndex);
}

void BonusMainCardController::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode == BingoNotice::BallsReady) Clean(true);
}

// Cells without a number above 0 are left out. A bar goes before the first cell of a column and a
// comma before the others, as in "a, b, c | d, e, f".
std::string BonusMainCardController::Describe() const {
    std::string line;
    for (int32_t i = 0; i < kCells; ++i)
        if (const CardCellController* cell = Cell(i); cell && cell->iCellNumber > 0)
            line += (line.empty() ? "" : (i % 3 == 0 ? " | " : ", ")) + cell->Describe();
    return line;
}

}  // namespace Korvane::Bingo::Birrolet
