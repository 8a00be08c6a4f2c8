/*
 * Loads a card's battle levels from the model and tracks the player's way through them. InitData
 * must run before scores are read or a recovery is put back, because each lookup goes through the
 * current level's entry in m_RoundDatas. One counter follows the scores handed out and another the
 * points opened. SaveBonusGameDataAndSendServer passes progress to the model until the final
 * point, which is held back until SendLastBossAndPositionToServer posts it.
 */
#include "bingo/halvane/client/BonusRoundData.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/halvane/model/PatternBingoManager.h"

#include <algorithm>

namespace {
using RIZori::Halvane::PatternBingoManager;

// Null when there is no current model or it is of another type, so callers check the result.
PatternBingoManager* Model() { return dynamic_cast<PatternBingoManager*>(RIZori::PatternBingoModel::Current()); }

// Each level's critical base value, before the bet.
constexpr int32_t kCriticalBase[BonusRoundData::kLevels] = {200, 400, 800};
}  // namespace

BonusRoundData::BonusRoundData() : m_LevelUpBossScore{{0, 0}, {1, 0}, {2, 1000}} {}

int32_t BonusRoundData::CurrentBet() const {
    const PatternBingoManager* model = Model();
    return model ? model->iBet() : 0;
}

void BonusRoundData::SetCurrentShowingScore(int32_t value) { m_CurrentShowingScore = value; }

int32_t BonusRoundData::Picks() const {
    const auto it = m_RoundDatas.find(m_CurrentBossIndex);
    return it == m_RoundDatas.end() ? 0 : static_cast<int32_t>(it->second.m_ScoreNumbers.size());
}

int32_t BonusRoundData::GetLastBallCount() const { return Picks() - m_CurrentSelectedScoreIndex; }

int32_t BonusRoundData::GetScore(int32_t index) const {
    const auto it = m_RoundDatas.find(m_CurrentBossIndex);
    if (it == m_RoundDatas.end() || index < 0 || index >= static_cast<int32_t>(it->second.m_ScoreNumbers.size()))
        return 0;
    return it->second.m_ScoreNumbers[static_cast<size_t>(index)];
}

bool BonusRoundData::SetNextScore() {
    // The index may reach Picks() but not pass it, so GetLastBallCount() ends at 0.
    if (m_CurrentSelectedScoreIndex >= Picks()) return false;
    ++m_CurrentSelectedScoreIndex;
    return true;
}

bool BonusRoundData::IsBossDefeat() const {
    const auto it = m_RoundDatas.find(m_CurrentBossIndex);
    return it != m_RoundDatas.end() && it->second.m_IsDefeatBoss;
}

// The showing score is left alone, so the total carries over from level to level.
bool BonusRoundData::ChangeNextBoss() {
    if (IsLastBoss()) return false;
    ++m_CurrentBossIndex;
    m_CurrentSelectedScoreIndex = 0;
    m_CurrentOpenedIndex = 0;
    m_CurrentOpenedIndexPositionList.clear();
    return true;
}

bool BonusRoundData::CheckIsCriticalBall(int32_t cScore) const {
    if (m_CurrentBossIndex < 0 || m_CurrentBossIndex >= kLevels) return false;
    return cScore == kCriticalBase[m_CurrentBossIndex] * CurrentBet();
}

bool BonusRoundData::InitData(int32_t cardID) {
    // Old data goes first, so a failed load leaves no levels of the previous card behind.
    m_AllScoreData.reset();
    m_CardIdx = cardID;
    m_RoundDatas.clear();
    const PatternBingoManager* model = Model();
    const auto* levels = model && cardID >= 0 && cardID < 4 ? model->GetBonusResultSetByCardID(cardID) : nullptr;
    if (!levels || levels->empty()) {
        PBDebug::LogError("no battle levels for card " + std::to_string(cardID));
        return false;
    }
    for (size_t k = 0; k < levels->size() && k < static_cast<size_t>(kLevels); ++k) {
        const auto& level = (*levels)[k];
        // Stopping at the first gap keeps the keys running from 0 without holes, which
        // IsLastBoss() relies on when it looks for the next key.
        if (!level) break;
        RoundData round;
        round.m_CardNumbers = level->DrawLotScores();
        round.m_ScoreNumbers = level->Scores();
        const auto key = static_cast<int32_t>(k);
        // The bet is read at load time: a won third level at a bet of 2 appends 1000 * 2 = 2000.
        round.m_ScoreNumbers.push_back(level->IsLevelUp() ? m_LevelUpBossScore[key] * CurrentBet() : 0);
        round.m_IsDefeatBoss = level->IsLevelUp();
        m_RoundDatas[key] = std::move(round);
    }
    return !m_RoundDatas.empty();
}

void BonusRoundData::ResetData() {
    m_CurrentOpenedIndex = 0;
    m_PlayBattleIndex = 0;
    m_CurrentBossIndex = 0;
    m_CurrentSelectedScoreIndex = 0;
    SetCurrentShowingScore(0);
    m_CurrentOpenedIndexPositionList.clear();
    m_CurrentOpenedIndexPositionList.reserve(kPoints);
    m_TestShowingBall = false;
    m_IsOpeningScore = false;
    m_IsPlayingCriticalScore = false;
}

void BonusRoundData::SetRecovertBonusData(int32_t bossID, int32_t nowScoreID, int32_t score,
                                          std::vector<int32_t> positions) {
    m_Recovering = true;
    SetCurrentShowingScore(score);
    // Set before the clamp below, since Picks() counts the level this index names.
    m_CurrentBossIndex = m_RoundDatas.contains(bossID) ? bossID : 0;
    // nowScoreID is the zero-based index of the last opened point: 1 with two positions gives 2
    // opened, while 9 with five positions on a level of four picks is cut to 4.
    const int32_t opened = positions.empty() ? nowScoreID : nowScoreID + 1;
    // The opened count stays within the level's picks and the positions kept.
    m_CurrentSelectedScoreIndex = m_CurrentOpenedIndex =
        std::clamp(opened, 0, std::min(Picks(), static_cast<int32_t>(positions.size())));
    positions.resize(static_cast<size_t>(m_CurrentOpenedIndex));
    m_CurrentOpenedIndexPositionList = std::move(positions);
    m_CurrentOpenedIndexPositionList.reserve(kPoints);
    for (const auto& recover : m_OnRecover) recover();
    m_Recovering = false;
}

void BonusRoundData::SaveBonusGameDataAndSendServer() {
    PatternBingoManager* model = Model();
    // With four picks, opened counts 0 to 2 go to the model and 3 is remembered instead.
    if (!IsFinalScoreByOpenedIndex()) {
        if (!model) return;
        model->BonusGameRound(m_CurrentBossIndex, m_CurrentOpenedIndex);
        model->SetBonusCurrentWon(m_CurrentShowingScore);
        model->SetRecoverOpenData(m_CurrentOpenedIndexPositionList);
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BonusRoundData, false);
        return;
    }
    // A level whose only pick is its final has no opened position at the start of its fight.
    if (m_CurrentOpenedIndexPositionList.empty()) return;
    m_LastBossIDByOpened = m_CurrentBossIndex;
    m_LastBallPositionByOpened = m_CurrentOpenedIndexPositionList.back();
}

void BonusRoundData::PostToServerWantAllScore() const {
    if (PatternBingoManager* model = Model()) model->SendHalvaneRequestNotOpenBallReslut(m_CardIdx, m_CurrentBossIndex);
}

void BonusRoundData::SendLastBossAndPositionToServer() {
    // -1 marks nothing remembered; both fields return to it after the post, so a second call posts
    // nothing.
    if (m_LastBossIDByOpened < 0 || m_LastBallPositionByOpened < 0) return;
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::FinalBallPosition, m_LastBallPositionByOpened);
    m_LastBossIDByOpened = -1;
    m_LastBallPositionByOpened = -1;
}
