#pragma once

#include "bingo/birrolet/model/BonusGameData.h"
#include "bingo/birrolet/model/BonusResultSet.h"
#include "bingo/common/IBonusBook.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Birrolet {

// The model's bonus-game holder: what the server sent for each card that triggered the eight-round
// bonus game this play (eight round wins in hundredths of a credit, 8 x 35 balls), the replay of
// each card built once the base game is over, and the bonus scene's progress. Main thread only.
class BonusManager : public IBonusBook {
public:
    static constexpr int32_t kCards = 4;
    static constexpr int32_t kRounds = IBonusResultSet::kRounds;
    static constexpr int32_t kBalls = IBonusResultSet::kRounds * IBonusResultSet::kBallsPerRound;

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
        // Adds the round wins to the total and takes whole credits (the wins are hundredths).
        void CalculateTotalBonusGameWon();
    };

    explicit BonusManager(const std::vector<RIZori::PBPattern>& r_vec_cPatterns);

    void InitAllResults() override;
    // One triggering card; an id outside 0 to 3, or a fifth card, is refused with an error line.
    void SetBonusData(const std::vector<int32_t>& r_ary_iBonusGameWon, const std::vector<int32_t>& r_ary_iBonusGameBall,
                      int32_t r_iCardID, const std::vector<int32_t>& r_ary_iCardNumber) override;
    void GameEndSetBonusGameData() override;
    bool bHasBonusGame() const override;
    int32_t iTotalBonusGameWon() const override { return m_iTotalBonusGameWon; }
    int32_t CalculateBonusGameWonCardID(int32_t r_iCardID) const override;
    const std::vector<int32_t>& GetBonusCardIDsSequence() const override { return m_vec_iBonusCardIDSequences; }
    int32_t BonusGameDataRound() const override { return m_clsBonusGameData->CurrentRoundData(); }
    void SetBonusGameDataRound(int32_t v) override { m_clsBonusGameData->SetCurrentRoundData(v); }
    int32_t BonusCurrentIdx() const override { return m_clsBonusGameData->CurrentBonusIdx(); }
    void SetBonusCurrentIdx(int32_t v) override { m_clsBonusGameData->SetCurrentBonusIdx(v); }

    // The replay of card 0 to 3; null (with the error line "Card ID illegal") for any other id.
    const IBonusResultSet* GetBonusResultSetByCardID(int32_t r_iCardID) const;
    void SetBonusCardNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_CardNumbers);
    void SetAllBonusRoundBallNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_iBallNumbers);

    static bool IsIllegalCardNumberCount(int32_t n) { return n < 1 || n > 15; }
    static bool IsOverCardIDRange(int32_t id) { return id < 0 || id >= kCards; }
    static bool NotEqualBonusBallCount(int32_t n) { return n != kBalls; }

    const std::array<int32_t, kCards>& ary_iBonusGameSeq() const { return m_ary_iBonusGameSeq; }
    const TBonusGame& BonusGame(int32_t cardId) const { return m_sttBonusGame[static_cast<size_t>(cardId)]; }

private:
    std::vector<std::unique_ptr<BonusResultSet>> m_ary_clsBonusResultSet;
    std::vector<int32_t> m_vec_iBonusCardIDSequences;
    std::array<TBonusGame, kCards> m_sttBonusGame{};
    std::array<int32_t, kCards> m_ary_iBonusGameSeq{-1, -1, -1, -1};
    int32_t m_iBonusGameSeqIndex = 0;
    int32_t m_iTotalBonusGameWon = 0;
    std::unique_ptr<IBonusGameData> m_clsBonusGameData;
};

}  // namespace RIZori::Birrolet
