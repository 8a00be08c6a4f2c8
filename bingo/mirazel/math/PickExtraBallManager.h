#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/SeededStream.h"
#include "bingo/mirazel/math/SetDefaultValue.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV009 {

// The extra-ball pool of a round: the usable balls not dealt, in draw order, and the dead balls
// (on no card) that join it, up to two a round, as the round's possible win reaches each level.
class PickExtraBallManager {
public:
    PickExtraBallManager(BingoMath::IRngGenerator& rng, const SetDefaultValue& settings);
    virtual ~PickExtraBallManager() = default;

    // The count the price divides by: the balls in the pool (and a replay's extra count), read
    // without a virtual call at every ball.
    int32_t iRemainExtraBallPoolCount() const { return PoolSize() + countAdded_; }
    std::vector<int32_t> ary_iGetVecExtraBallArray() const { return m_vec_iExtraBalls; }
    const std::vector<int32_t>& Pool() const { return m_vec_iExtraBalls; }
    const std::vector<uint32_t>& DeadBalls() const { return m_vec_uiDeadBalls; }
    int32_t iCurrentAddDeadBallToListCount() const { return m_iCurrentAddDeadBallToListCount; }
    // The ball at a pool index (it stays in the pool); 0 for an index outside it.
    int32_t PickExtraBall(int32_t r_iIdx) const;
    void RemoveBallNumber(int32_t BallNumber);
    // Removes the ball at a pool index, as RemoveBallNumber of that ball does (the pool holds each
    // ball once) without searching for it; an index outside the pool removes nothing.
    void RemoveBallAt(int32_t r_iIdx) {
        if (r_iIdx >= 0 && r_iIdx < PoolSize()) m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + r_iIdx);
    }
    void AddExtraBallToList(const std::vector<int32_t>& pool, const std::vector<uint32_t>& dead);
    // A deal's pool: Init and AddExtraBallToList in one, the lists replaced in place.
    void Deal(const std::vector<int32_t>& pool, const std::vector<uint32_t>& dead);
    virtual bool CheckBallNumberInExtraBalls(int32_t Ballnumber) const { return GetIndexByBallNumber(Ballnumber) >= 0; }
    virtual int32_t GetIndexByBallNumber(int32_t Ballnumber) const;
    void Init();
    // r_fPossible: the round's possible win in prize units times the bet. Inline: at most
    // balls nothing is added, and the call is made at every one.
    void SetDeadBallToExtraBallList(float r_fPossible, int32_t) {
        if (m_iCurrentAddDeadBallToListCount >= iDeadBallCount) return;
        if (r_fPossible < static_cast<float>(iLevel1)) return;
        AddDeadBalls(r_fPossible < static_cast<float>(iLevel2) ? iLeadl_1_AddBallCount : iLeadl_2_AddBallCount);
    }
    // A uniform index into the pool.
    int32_t iExtraBallIdx();
    int32_t GetNeedAddHowManyDeadBallCount(float r_fPossible) const;
    // A restored round's pool, dead list and count.
    void RecoverExtraBall(const std::vector<int32_t>& pool, const std::vector<uint32_t>& dead, int32_t added);

protected:
    int32_t PoolSize() const { return static_cast<int32_t>(m_vec_iExtraBalls.size()); }
    // 0 .. n - 1 from the source, drawn inline where it has a stream.
    uint32_t Draw(int32_t n) { return stream_ != nullptr ? stream_->Range(n) : m_Rng->GenRanNumRange(n); }
    // What iRemainExtraBallPoolCount adds to the pool's size (a replay's pool counts more).
    void SetCountAdded(int32_t added) { countAdded_ = added; }

private:
    // Draws dead balls into the pool until this many have joined it (or none is left).
    void AddDeadBalls(int32_t target);

    int32_t iLevel1, iLevel2, iDeadBallCount, iLeadl_1_AddBallCount, iLeadl_2_AddBallCount;
    std::vector<int32_t> m_vec_iExtraBalls;
    std::vector<uint32_t> m_vec_uiDeadBalls;
    BingoMath::IRngGenerator* m_Rng;
    BingoMath::SeededStream* stream_;  // the source's stream, or null
    int32_t m_iCurrentAddDeadBallToListCount = 0;
    int32_t countAdded_ = 0;
};

}  // namespace MathDLL_QLV009
