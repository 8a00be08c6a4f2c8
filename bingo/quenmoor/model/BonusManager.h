#pragma once

#include "bingo/common/IBonusBook.h"
#include "bingo/quenmoor/model/BonusGameData.h"
#include "bingo/quenmoor/model/BonusResultSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Quenmoor {

// The model's bonus-game holder: what the server sent for each card that triggered a bonus game
// this round (eight round wins in hundredths of a credit, 240 balls), the replay of each card
// built when the base round ends, and the bonus scene's progress record. Main thread only.
class BonusManager : public IBonusBook {
public:
    static constexpr int32_t kCards = 4;
    static constexpr int32_t kRounds = IBonusResultSet::kRounds;
    static constexpr int32_t kBalls = IBonusResultSet::kRounds * IBonusResultSet::kBallsPerRound;
    // The last balls of a round that stay marked in every later round.
    static constexpr int32_t kLockedPerRound = 3;

    struct TBonusGame {
        std::array<int32_t, kBalls> ary_iBonusGameBall{};
        std::array<int32_t, kRounds> ary_iBonusGameWon{};
        bool bHasBonusGame = false;
        std::array<int32_t, 15> ary_iCardNumber{};
        int32_t iTotalBonusGameWon = 0;
        bool bIsSetBonusGameDataDone = false;

        void Init() { *this = TBonusGame{}; }
        // Flags, total, wins and balls cleared; the numbers stay.
        void Clear();
        void CalculateTotalBonusGameWon();
    };

    explicit BonusManager(const std::vector<RIZori::PBPattern>& r_vec_cPatterns = PBPattern::patterns());

    // Forgets the round; the progress record stays.
    void InitAllResults() override;
    void SetBonusData(const std::vector<int32_t>& r_ary_iBonusGameWon, const std::vector<int32_t>& r_ary_iBonusGameBall,
                      int32_t r_iCardID, const std::vector<int32_t>& r_ary_iCardNumber) override;
    // The base round's balls are complete: totals, and the replays of the recorded cards not yet
    // built.
    void GameEndSetBonusGameData() override;
    void CalculateBonusTotalWon();
    int32_t CalculateBonusGameWonCardID(int32_t r_iCardID) const override;
    bool bHasBonusGame() const override;
    // The replay of card 0 to 3; null (with an error line) for any other id.
    const IBonusResultSet* GetBonusResultSetByCardID(int32_t r_iCardID) const;
    // The bonus cards in the order their replays were built.
    const std::vector<int32_t>& GetBonusCardIDsSequence() const override { return m_vec_iBonusCardIDSequences; }
    void SetBonusCardNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_CardNumbers);
    void SetAllBonusRoundBallNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_iBallNumbers);
    void CollectLastBalls(const std::array<int32_t, IBonusResultSet::kBallsPerRound>& ary_TempNumbers);

    static bool IsIllegalCardNumberCount(int32_t n) { return n < 1 || n > 15; }
    static bool IsOverCardIDRange(int32_t id) { return id < 0 || id >= kCards; }
    static bool NotEqualBonusBallCount(int32_t n) { return n != kBalls; }

    // Whole credits: every recorded card's bonus win.
    int32_t iTotalBonusGameWon() const override { return m_iTotalBonusGameWon; }
    const std::array<int32_t, kCards>& ary_iBonusGameSeq() const { return m_ary_iBonusGameSeq; }
    const TBonusGame& BonusGame(int32_t cardId) const { return m_sttBonusGame[static_cast<size_t>(cardId)]; }

    int32_t BonusGameDataRound() const override { return m_clsBonusGameData->CurrentRoundData(); }
    void SetBonusGameDataRound(int32_t v) override { m_clsBonusGameData->SetCurrentRoundData(v); }
    const std::vector<int32_t>& BonusGameDataBallData() const { return m_clsBonusGameData->RecoverBallData(); }
    void SetBonusGameDataBallData(std::vector<int32_t> v) { m_clsBonusGameData->SetRecoverBallData(std::move(v)); }
    int32_t BonusCurrentIdx() const override { return m_clsBonusGameData->CurrentBonusIdx(); }
    void SetBonusCurrentIdx(int32_t v) override { m_clsBonusGameData->SetCurrentBonusIdx(v); }
    int32_t BonusCurrentWon() const { return m_clsBonusGameData->BonusCurrentWon(); }
    void SetBonusCurrentWon(int32_t v) { m_clsBonusGameData->SetBonusCurrentWon(v); }

private:
    std::vector<std::unique_ptr<BonusResultSet>> m_ary_clsBonusResultSet;
    std::vector<int32_t> m_vec_iLockedNumberPool;
    std::vector<int32_t> m_vec_iBonusCardIDSequences;
    std::array<TBonusGame, kCards> m_sttBonusGame{};
    std::array<int32_t, kCards> m_ary_iBonusGameSeq{-1, -1, -1, -1};
    int32_t m_iBonusGameSeqIndex = 0;
    int32_t m_iCurrentAccumulate = 0;
    int32_t m_iTotalBonusGameWon = 0;
    std::unique_ptr<IBonusGameData> m_clsBonusGameData;
};

}  // namespace RIZori::Quenmoor
