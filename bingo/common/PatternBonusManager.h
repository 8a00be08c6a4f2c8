#pragma once

#include "bingo/base/PBDebug.h"
#include "bingo/base/PBPattern.h"
#include "bingo/common/IBonusBook.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace RIZori {

// A pattern-bingo title's bonus-game holder: what the server sent for each card that triggered a
// bonus game this play (eight round wins in hundredths of a credit and every round's balls), the
// replay of each card built once the base game is over, and the bonus scene's progress record.
// A title gives its result set (TResultSet: a PatternBonusResultSet) and its progress record
// (TGameData, with CurrentRoundData and CurrentBonusIdx), and may replay a card's rounds its own
// way. Main thread only.
template <class TResultSet, class TGameData>
class PatternBonusManager : public IBonusBook {
public:
    static constexpr int32_t kCards = 4;
    static constexpr int32_t kRounds = TResultSet::kRounds;
    static constexpr int32_t kBallsPerRound = TResultSet::kBallsPerRound;
    static constexpr int32_t kBalls = kRounds * kBallsPerRound;

    struct TBonusGame {
        std::array<int32_t, kBalls> ary_iBonusGameBall{};
        std::array<int32_t, kRounds> ary_iBonusGameWon{};
        bool bHasBonusGame = false;
        std::array<int32_t, 15> ary_iCardNumber{};
        int32_t iTotalBonusGameWon = 0;
        bool bIsSetBonusGameDataDone = false;

        void Init() { *this = TBonusGame{}; }
        // Flags, total, wins and balls cleared; the numbers stay.
        void Clear() {
            bHasBonusGame = bIsSetBonusGameDataDone = false;
            iTotalBonusGameWon = 0;
            ary_iBonusGameWon.fill(0);
            ary_iBonusGameBall.fill(0);
        }
        // Adds the round wins to the total and takes whole credits (the wins are hundredths).
        void CalculateTotalBonusGameWon() {
            const int64_t sum =
                std::accumulate(ary_iBonusGameWon.begin(), ary_iBonusGameWon.end(), int64_t{iTotalBonusGameWon});
            iTotalBonusGameWon = static_cast<int32_t>(sum / 100);
        }
    };

    explicit PatternBonusManager(const std::vector<PBPattern>& r_vec_cPatterns)
        : m_clsBonusGameData(std::make_unique<TGameData>()) {
        for (int32_t id = 0; id < kCards; ++id)
            m_ary_clsBonusResultSet.push_back(std::make_unique<TResultSet>(id, r_vec_cPatterns));
        for (auto& game : m_sttBonusGame) game.Init();
    }

    // Forgets the play's bonus games; the progress record stays.
    void InitAllResults() override {
        for (auto& set : m_ary_clsBonusResultSet) set->InitAllResults();
        for (auto& game : m_sttBonusGame) game.Clear();
        m_ary_iBonusGameSeq.fill(-1);
        m_iBonusGameSeqIndex = 0;
        m_vec_iBonusCardIDSequences.clear();
        m_iTotalBonusGameWon = 0;
    }
    // One triggering card; short arrays are copied as far as they go. An id outside 0 to 3, or
    // a fifth card, is refused.
    void SetBonusData(const std::vector<int32_t>& r_ary_iBonusGameWon, const std::vector<int32_t>& r_ary_iBonusGameBall,
                      int32_t r_iCardID, const std::vector<int32_t>& r_ary_iCardNumber) override {
        if (IsOverCardIDRange(r_iCardID) || m_iBonusGameSeqIndex >= kCards) {
            PBDebug::LogError("SetBonusData refused: card " + std::to_string(r_iCardID) + " at slot " +
                              std::to_string(m_iBonusGameSeqIndex));
            return;
        }
        TBonusGame& game = m_sttBonusGame[static_cast<size_t>(r_iCardID)];
        game.bHasBonusGame = true;
        CopyUpTo(r_ary_iBonusGameBall, game.ary_iBonusGameBall);
        CopyUpTo(r_ary_iBonusGameWon, game.ary_iBonusGameWon);
        CopyUpTo(r_ary_iCardNumber, game.ary_iCardNumber);
        m_ary_iBonusGameSeq[static_cast<size_t>(m_iBonusGameSeqIndex)] = r_iCardID;
        PBDebug::LogError("BonusGameSeqIndex " + std::to_string(m_iBonusGameSeqIndex) + " r_iCardID" +
                          std::to_string(r_iCardID));
        game.CalculateTotalBonusGameWon();
        ++m_iBonusGameSeqIndex;
    }
    // The base round's balls are complete: totals, and the replays of the cards not yet built, in
    // the order their data arrived.
    void GameEndSetBonusGameData() override {
        CalculateBonusTotalWon();
        for (int32_t id : m_ary_iBonusGameSeq) {
            if (id < 0) continue;
            TBonusGame& game = m_sttBonusGame[static_cast<size_t>(id)];
            if (game.bIsSetBonusGameDataDone) continue;
            SetBonusCardNumbers(id, std::vector<int32_t>(game.ary_iCardNumber.begin(), game.ary_iCardNumber.end()));
            SetAllBonusRoundBallNumbers(
                id, std::vector<int32_t>(game.ary_iBonusGameBall.begin(), game.ary_iBonusGameBall.end()));
            game.bIsSetBonusGameDataDone = true;
        }
    }
    void CalculateBonusTotalWon() {
        int64_t sum = 0;
        for (const auto& game : m_sttBonusGame) sum += game.iTotalBonusGameWon;
        m_iTotalBonusGameWon = static_cast<int32_t>(sum);
        PBDebug::LogErrorF("TotalBaonusGameWOn {}", m_iTotalBonusGameWon);
    }
    bool bHasBonusGame() const override {
        return std::any_of(m_sttBonusGame.begin(), m_sttBonusGame.end(),
                           [](const TBonusGame& g) { return g.bHasBonusGame; });
    }
    // Whole credits: every recorded card's bonus win.
    int32_t iTotalBonusGameWon() const override { return m_iTotalBonusGameWon; }
    int32_t CalculateBonusGameWonCardID(int32_t r_iCardID) const override {
        return IsOverCardIDRange(r_iCardID) ? 0 : m_sttBonusGame[static_cast<size_t>(r_iCardID)].iTotalBonusGameWon;
    }
    // The bonus cards in the order their replays were built.
    const std::vector<int32_t>& GetBonusCardIDsSequence() const override { return m_vec_iBonusCardIDSequences; }
    int32_t BonusGameDataRound() const override { return m_clsBonusGameData->CurrentRoundData(); }
    void SetBonusGameDataRound(int32_t v) override { m_clsBonusGameData->SetCurrentRoundData(v); }
    int32_t BonusCurrentIdx() const override { return m_clsBonusGameData->CurrentBonusIdx(); }
    void SetBonusCurrentIdx(int32_t v) override { m_clsBonusGameData->SetCurrentBonusIdx(v); }

    // The replay of card 0 to 3; null (with the error line "Card ID illegal") for any other id.
    const TResultSet* GetBonusResultSetByCardID(int32_t r_iCardID) const {
        if (IsOverCardIDRange(r_iCardID)) {
            PBDebug::LogError("Card ID illegal");
            return nullptr;
        }
        return m_ary_clsBonusResultSet[static_cast<size_t>(r_iCardID)].get();
    }
    void SetBonusCardNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_CardNumbers) {
        if (IsOverCardIDRange(r_iCardID) || IsIllegalCardNumberCount(static_cast<int32_t>(r_ary_CardNumbers.size())))
            return;
        m_ary_clsBonusResultSet[static_cast<size_t>(r_iCardID)]->SetBonusCardNumbers(r_ary_CardNumbers);
        m_vec_iBonusCardIDSequences.push_back(r_iCardID);
    }
    // Replays the card's rounds, each from its own balls; a title that carries balls from round
    // to round replays its own way.
    virtual void SetAllBonusRoundBallNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_iBallNumbers) {
        if (IsOverCardIDRange(r_iCardID) || NotEqualBonusBallCount(static_cast<int32_t>(r_ary_iBallNumbers.size())))
            return;
        TResultSet& set = ResultSet(r_iCardID);
        for (int32_t round = 0; round < kRounds; ++round) {
            const auto first = r_ary_iBallNumbers.begin() + static_cast<std::ptrdiff_t>(kBallsPerRound) * round;
            set.SetBonusRoundNumbers(round, std::vector<int32_t>(first, first + kBallsPerRound));
        }
    }

    static bool IsIllegalCardNumberCount(int32_t n) { return n < 1 || n > 15; }
    static bool IsOverCardIDRange(int32_t id) { return id < 0 || id >= kCards; }
    static bool NotEqualBonusBallCount(int32_t n) { return n != kBalls; }

    const std::array<int32_t, kCards>& ary_iBonusGameSeq() const { return m_ary_iBonusGameSeq; }
    const TBonusGame& BonusGame(int32_t cardId) const { return m_sttBonusGame[static_cast<size_t>(cardId)]; }

protected:
    TResultSet& ResultSet(int32_t r_iCardID) { return *m_ary_clsBonusResultSet[static_cast<size_t>(r_iCardID)]; }

    std::unique_ptr<TGameData> m_clsBonusGameData;

private:
    template <class Array>
    static void CopyUpTo(const std::vector<int32_t>& from, Array& to) {
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
    }

    std::vector<std::unique_ptr<TResultSet>> m_ary_clsBonusResultSet;
    std::vector<int32_t> m_vec_iBonusCardIDSequences;
    std::array<TBonusGame, kCards> m_sttBonusGame{};
    std::array<int32_t, kCards> m_ary_iBonusGameSeq{-1, -1, -1, -1};
    int32_t m_iBonusGameSeqIndex = 0;
    int32_t m_iTotalBonusGameWon = 0;
};

}  // namespace RIZori
