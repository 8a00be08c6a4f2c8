#pragma once

#include "bingo/common/math/IRandomCardAlgorithm.h"
#include "bingo/common/math/IRngGenerator.h"

#include <cstdint>
#include <vector>

namespace BingoMath {

// The dealer's frame: its counts, the balls of the game, the cards, and the pools of a play with
// their bookkeeping. New cards are always dealt in the same order of steps: the game's balls, the
// draw of each column's balls, then the cards; the concrete dealer supplies the steps and the play's
// deal. Its constructor runs Initial, which sizes the counts and lists (a base constructor cannot
// reach the dealer's own).
class AbstractRandomAlgorithm : public IRandomCardAlgorithm {
public:
    int32_t TotalCardCount() const override { return totalCardCount_; }
    int32_t TotalCardCell() const override { return totalCardCell_; }
    const std::vector<uint32_t>& GameUsedBalls() const override { return GameUsedBalls_; }
    const std::vector<uint32_t>& GameNotUsedBalls() const override { return GameNotUsedBalls_; }
    // The play's dealt balls and its pool as lists.
    const std::vector<int32_t>& NormalBallPool() const override {
        WritePools();
        return m_vec_iNormalBalls;
    }
    const std::vector<int32_t>& ExtraBallPool() const override {
        WritePools();
        return m_vec_iExtraBalls;
    }
    const std::vector<uint32_t>& CardNumbers() const override { return CardNumbers_; }
    // SetGameBalls, RandomBalls and RandomCards, in this order.
    const std::vector<uint32_t>& ShuffleCardNumbers() override;
    // False, and nothing removed, for an index outside the pool.
    bool RemoveExtraBallByIndex(int32_t idx) override;
    // Through RemoveExtraBallByIndex; a number not in the pool changes nothing.
    void RemoveExtraBallByNumber(int32_t number) override;
    // The pool becomes `data`, in its order.
    void RecoverExtraBall(const std::vector<int32_t>& data) override;

    virtual int32_t TotalBallCount() const { return totalBallCount_; }
    virtual int32_t GameUsedBallCount() const { return gameUsedBallCount_; }
    virtual int32_t GameNotUsedBallCount() const { return gameNotUsedBallCount_; }
    virtual int32_t PreRowBallCount() const { return preRowBallCount_; }
    virtual int32_t ReelX() const { return reelX_; }
    virtual int32_t ReelY() const { return reelY_; }

protected:
    // The source outlives the dealer.
    explicit AbstractRandomAlgorithm(IRngGenerator& rngGenerator) : m_Rng(&rngGenerator) {}

    // The steps of a card deal.
    virtual void SetGameBalls() = 0;
    virtual void RandomBalls() = 0;
    virtual void RandomCards() = 0;
    // Sizes the counts and the lists.
    virtual void Initial() = 0;
    // Brings the pool lists up to the play dealt, before they are read or changed: for a dealer
    // that keeps its deal elsewhere.
    virtual void WritePools() const {}

    void SetTotalCardCount(int32_t value) { totalCardCount_ = value; }
    void SetTotalBallCount(int32_t value) { totalBallCount_ = value; }
    void SetGameUsedBallCount(int32_t value) { gameUsedBallCount_ = value; }
    void SetGameNotUsedBallCount(int32_t value) { gameNotUsedBallCount_ = value; }
    void SetPreRowBallCount(int32_t value) { preRowBallCount_ = value; }
    void SetReelX(int32_t value) { reelX_ = value; }
    void SetReelY(int32_t value) { reelY_ = value; }
    void SetTotalCardCell(int32_t value) { totalCardCell_ = value; }

    std::vector<uint32_t> m_ary_uiTotalBalls;
    // Per ball column, how many of its numbers take part in the deal.
    std::vector<int32_t> m_ary_iSelectRowNum;
    std::vector<uint32_t> m_vec_uiBallToRandom, m_vec_uiBallNotToRandom;
    mutable std::vector<int32_t> m_vec_iNormalBalls;
    mutable std::vector<int32_t> m_vec_iExtraBalls;
    IRngGenerator* m_Rng;
    std::vector<uint32_t> GameUsedBalls_;
    std::vector<uint32_t> GameNotUsedBalls_;
    std::vector<uint32_t> CardNumbers_;

private:
    int32_t totalCardCount_ = 0;
    int32_t totalBallCount_ = 0;
    int32_t gameUsedBallCount_ = 0;
    int32_t gameNotUsedBallCount_ = 0;
    int32_t preRowBallCount_ = 0;
    int32_t reelX_ = 0;
    int32_t reelY_ = 0;
    int32_t totalCardCell_ = 0;
};

}  // namespace BingoMath
