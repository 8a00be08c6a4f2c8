#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/halvane/math/EmulatorRecords.h"
#include "bingo/halvane/math/HalvaneBonusGameObject.h"
#include "bingo/halvane/math/IMathBase.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/halvane/math/PatternID.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tormelis::Halvane {

// What sets Halvane's game server apart: its math, ten extra balls, bets of 1 to 100 per card and
// a battle bonus of up to three levels of 12 balls, decided whole when a card triggers it.
struct HalvaneRules {
    using Spin = MathDLL_QLV005::Data::SpinResultData;
    using Math = MathDLL_QLV005::Core::IMathBase;
    using BonusGame = MathDLL_QLV005::Core::HalvaneBonusGameObject;
    static constexpr std::string_view kSource = "Halvane";
    static constexpr int32_t kBingoPattern = static_cast<int32_t>(MathDLL_QLV005::PatternID::BingoBingo);
    // The client's bets per card run from 10 to 100. At 100 the largest round (four blackouts and
    // four battles of three levels) stays inside a signed 32-bit count of hundredths of a credit.
    static constexpr int32_t kMaxBet = 100;
    static constexpr int32_t kExtraBalls = MathDLL_QLV005::MathGameFeature_QLV005::kExtraBalls;
    static constexpr int32_t kBonusBallsPerRound = MathDLL_QLV005::Core::HalvaneBonusGameObject::EACH_ROUND_BALL_COUNT;
    static constexpr int32_t kBonusBallPositions = kBonusBallsPerRound;
    static constexpr int32_t kPickedBallPositions = 0;
};

}  // namespace Tormelis::Halvane

namespace Tormelis {
extern template class PatternBingoServer<Halvane::HalvaneRules>;
}  // namespace Tormelis

namespace Tormelis::Halvane {

// The in-app game server of Halvane (see PatternBingoServer). Its bonus table holds one battle per
// card: the level totals in credits, the level-result text the client replays ("|" between levels,
// "*" between the level's setting scores, its opened scores and its level-up flag) and the texts
// of the balls each level left unopened. A replaying math also plays its recorded battles and
// announces the cards of its next recorded round.
class Halvane : public PatternBingoServer<HalvaneRules> {
public:
    static constexpr int32_t kLevels = MathDLL_QLV005::Core::HalvaneBonusGameObject::LEVEL_COUNT;

    Halvane(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP,
            std::unique_ptr<BingoMath::IRngGenerator> rng = nullptr);
    // The server on parts made by MakeParts, which a test may wrap.
    Halvane(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts);
    // The title's math and battle math on `rng` (the live source when none).
    static Parts MakeParts(int64_t r_lEGMID, int32_t r_iRTP, std::unique_ptr<BingoMath::IRngGenerator> rng);

    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the live source.
    static void UseSeededSource(std::optional<uint64_t> seed);
    // Gives the host this title's game server; each program that links the title calls it from
    // main.
    static void Register();
    // The most a round pays for each credit staked, from the title's math: a card's best pays and
    // the richest battle it can trigger.
    static int64_t MostWinPerBet();

    // The level-result text of a draw at `bet`; empty for no draw.
    static std::string ConvertDrawLotsResultToString(const MathDLL_QLV005::Core::HalvaneBonusGameObject& bonus,
                                                     const std::vector<MathDLL_QLV005::Data::DrawLotsResult>& draw,
                                                     uint32_t bet);
    // The card's battle as the server holds it.
    THalvaneBonusGame BonusGameOf(int32_t cardId) const EXCLUDES(mutex_);

    // A battle's progress is not restored: the client plays an owed battle again from its start.
    void RecoverReadFileBonusGame(const MessageDictionary& r_dic_data) override;

protected:
    BonusDraw DrawBonus(int32_t cardId, int32_t order) override REQUIRES(mutex_);
    bool BonusDrawn(int32_t cardId) const override REQUIRES(mutex_);
    int32_t CalculateTotalBonusGameWon() const override REQUIRES(mutex_);
    void ClearBonusTable() override REQUIRES(mutex_);
    BonusRecoverEntry BonusRecoverOf(int32_t cardId) const override REQUIRES(mutex_);
    void WriteBonusTable(MessageDictionary& record) const override REQUIRES(mutex_);
    void ReadBonusTable(const MessageDictionary& readBack) override REQUIRES(mutex_);
    bool HandleTitleCommand(int32_t command, const MessageDictionary& d) override REQUIRES(mutex_);

private:
    // The battle a replaying math recorded for the card, or none to draw it.
    const std::vector<MathDLL_QLV005::EmulatorProvider::JsonBonusLevelSet>* ReplayedBattle(int32_t cardId)
        REQUIRES(mutex_);
    static bool ReplayableBattle(const MathDLL_QLV005::Core::HalvaneBonusGameObject& bonus,
                                 const std::vector<MathDLL_QLV005::EmulatorProvider::JsonBonusLevelSet>& levels);
    void CommandEnterBonusGame() REQUIRES(mutex_);
    void CommandRecordBonusGameData(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandBonusGameRoundEnd(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandSendFinalBallNotOpenBall(const MessageDictionary& d) REQUIRES(mutex_);
    // The client's progress through the battles, raised for the host's record.
    void ReocverWriteToFileBonusGame() REQUIRES(mutex_);

    // The base's round-based table stays empty: Halvane's bonus table is this one.
    std::array<THalvaneBonusGame, kCardCount> m_sttBonusGame GUARDED_BY(mutex_);
    std::vector<int32_t> m_ary_iBonusGameBallPos GUARDED_BY(mutex_);
    std::string m_sBonusGameCurrentRound GUARDED_BY(mutex_);
    int32_t m_iBonusGameCurrentIdx GUARDED_BY(mutex_) = 0;
    int32_t m_iBonusGameCurrentWon GUARDED_BY(mutex_) = 0;
};

}  // namespace Tormelis::Halvane
