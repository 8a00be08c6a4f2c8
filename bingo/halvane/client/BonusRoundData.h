#pragma once

#include "engine/runtime/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// What every view of a Halvane battle shares: each level's scores in the order points are picked,
// the player's progress through them, and the reports of that progress to the model. A level of
// N scores has N + 1 picks; the last gets the appended final entry (the level-up payout at the
// bet on a won third level, else 0) and decides the level. Main thread only.
class BonusRoundData {
public:
    struct RoundData {
        std::vector<int32_t> m_CardNumbers;
        std::vector<int32_t> m_ScoreNumbers;
        bool m_IsDefeatBoss = false;
    };
    static constexpr int32_t kLevels = 3;
    static constexpr int32_t kPoints = 12;
    // The value a point nobody picked shows when the server gave none for it, before the bet.
    static constexpr int32_t kUnknownNotOpened = 50;

    BonusRoundData();

    int32_t CurrentBet() const;
    int32_t CurrentShowingScore() const { return m_CurrentShowingScore; }
    void SetCurrentShowingScore(int32_t value);
    int32_t GetCurrentBossID() const { return m_CurrentBossIndex; }
    int32_t LevelCount() const { return static_cast<int32_t>(m_RoundDatas.size()); }
    // Picks left on the level.
    int32_t GetLastBallCount() const;
    int32_t GetCurrentScore() const { return GetScore(m_CurrentSelectedScoreIndex); }
    // The score of the level's index-th pick; 0 outside the level.
    int32_t GetScore(int32_t index) const;
    bool SetNextScore();
    bool IsFinalScoreBySelectedIndex(int32_t index) const { return index >= Picks() - 1; }
    bool IsFinalScoreBySelectedIndex() const { return m_CurrentSelectedScoreIndex + 1 >= Picks(); }
    bool IsFinalScoreByOpenedIndex() const { return m_CurrentOpenedIndex + 1 >= Picks(); }
    bool IsBossDefeat() const;
    bool IsLastBoss() const { return !m_RoundDatas.contains(m_CurrentBossIndex + 1); }
    bool ChangeNextBoss();
    // The level's critical score: its critical base value at the bet.
    bool CheckIsCriticalBall(int32_t cScore) const;
    // Builds the card's levels from the model; false (and no level) when the model has none.
    bool InitData(int32_t cardID);
    void ResetData();
    void SetRecovertBonusData(int32_t bossID, int32_t nowScoreID, int32_t score, std::vector<int32_t> positions);
    // At the start of a fight and after each opened point: the progress goes to the model, or a
    // level's final point is remembered to be reported before anything of what follows.
    void SaveBonusGameDataAndSendServer();
    void PostToServerWantAllScore() const;
    void SendLastBossAndPositionToServer();

    int32_t m_LastBossIDByOpened = -1;
    int32_t m_LastBallPositionByOpened = -1;
    std::vector<std::function<void()>> m_OnRecover;
    int32_t m_CurrentOpenedIndex = 0;
    // The level's unopened values as the server sent them, before the bet; none until they came.
    std::optional<std::vector<int32_t>> m_AllScoreData;
    int32_t m_CardIdx = -1;
    bool m_IsOpeningScore = false;
    bool m_IsPlayingCriticalScore = false;
    bool m_Recovering = false;
    int32_t m_CurrentBossIndex = 0;
    int32_t m_CurrentSelectedScoreIndex = 0;
    std::vector<int32_t> m_CurrentOpenedIndexPositionList;
    engine::Vector3 m_CurrentClickPosition{};
    std::map<int32_t, int32_t> m_LevelUpBossScore;
    std::map<int32_t, RoundData> m_RoundDatas;
    // Set while a point's exchange runs; no other point starts meanwhile.
    bool m_TestShowingBall = false;
    int32_t m_PlayBattleIndex = 0;

private:
    int32_t Picks() const;
    int32_t m_CurrentShowingScore = 0;
};
