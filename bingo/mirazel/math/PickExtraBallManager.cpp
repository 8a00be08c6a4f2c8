/*
 * Holds the balls an extra ball can still be drawn from, beside a list of dead balls that can move
 * into that pool. A deal or a restore sets both lists and the count of moved balls together. For
 * each extra ball, an index is drawn, read and then removed, and a rising possible win may top the
 * pool up.
 */
#include "bingo/mirazel/math/PickExtraBallManager.h"

#include "bingo/mirazel/math/CopyRun.h"

#include <algorithm>
#include <cstddef>

namespace MathDLL_QLV009 {

PickExtraBallManager::PickExtraBallManager(BingoMath::IRngGenerator& rng, const SetDefaultValue& settings)
    : iLevel1(settings.iLevel_1_Possible()),
      iLevel2(settings.iLevel_2_Possible()),
      iDeadBallCount(settings.iTotalDeadBallCount()),
      iLeadl_1_AddBallCount(settings.iLevel_1_AddBallCount()),
      iLeadl_2_AddBallCount(settings.iLevel_2_AddBallCount()),
      m_Rng(&rng),
      stream_(rng.InlineDraws()) {
    m_vec_iExtraBalls.reserve(40);
    m_vec_uiDeadBalls.reserve(30);
}

int32_t PickExtraBallManager::PickExtraBall(int32_t r_iIdx) const {
    if (r_iIdx < 0 || r_iIdx >= PoolSize()) return 0;
    return m_vec_iExtraBalls[static_cast<size_t>(r_iIdx)];
}

void PickExtraBallManager::RemoveBallNumber(int32_t BallNumber) {
    const auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), BallNumber);
    if (it != m_vec_iExtraBalls.end()) m_vec_iExtraBalls.erase(it);
}

// Leaves the count of added dead balls as it was, so Init must run first when a new round starts.
void PickExtraBallManager::AddExtraBallToList(const std::vector<int32_t>& pool, const std::vector<uint32_t>& dead) {
    m_vec_iExtraBalls.assign(pool.begin(), pool.end());
    m_vec_uiDeadBalls.assign(dead.begin(), dead.end());
}

void PickExtraBallManager::Deal(const std::vector<int32_t>& pool, const std::vector<uint32_t>& dead) {
    m_iCurrentAddDeadBallToListCount = 0;
    // A deal leaves 30 balls in the pool and 30 dead ones.
    CopyRun<30>(m_vec_iExtraBalls, pool.data(), pool.size());
    CopyRun<30>(m_vec_uiDeadBalls, dead.data(), dead.size());
}

int32_t PickExtraBallManager::GetIndexByBallNumber(int32_t Ballnumber) const {
    const auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), Ballnumber);
    return it == m_vec_iExtraBalls.end() ? -1 : static_cast<int32_t>(it - m_vec_iExtraBalls.begin());
}

void PickExtraBallManager::Init() {
    m_vec_iExtraBalls.clear();
    m_vec_uiDeadBalls.clear();
    m_iCurrentAddDeadBallToListCount = 0;
}

// Gives the round's total, not the number still to add. With the default levels, 799 gives 0, 800
// gives 1 and 1200 gives 2.
int32_t PickExtraBallManager::GetNeedAddHowManyDeadBallCount(float r_fPossible) const {
    if (r_fPossible < static_cast<float>(iLevel1)) return 0;
    return r_fPossible < static_cast<float>(iLevel2) ? iLeadl_1_AddBallCount : iLeadl_2_AddBallCount;
}

// The target is cumulative: a round that added one ball at 900 adds only one more at 1300.
void PickExtraBallManager::AddDeadBalls(int32_t target) {
    while (m_iCurrentAddDeadBallToListCount < target && !m_vec_uiDeadBalls.empty()) {
        const auto at = static_cast<size_t>(Draw(static_cast<int32_t>(m_vec_uiDeadBalls.size())));
        m_vec_iExtraBalls.push_back(static_cast<int32_t>(m_vec_uiDeadBalls[at]));
        ++m_iCurrentAddDeadBallToListCount;
        // Erasing keeps the remaining order, so a seeded source picks the same balls again;
        // swapping in the last one would change later picks.
        m_vec_uiDeadBalls.erase(m_vec_uiDeadBalls.begin() + static_cast<ptrdiff_t>(at));
    }
}

// An empty pool uses up no draw, and PickExtraBall turns the -1 into 0.
int32_t PickExtraBallManager::iExtraBallIdx() {
    if (m_vec_iExtraBalls.empty()) return -1;
    return static_cast<int32_t>(Draw(PoolSize()));
}

void PickExtraBallManager::RecoverExtraBall(const std::vector<int32_t>& pool, const std::vector<uint32_t>& dead,
                                            int32_t added) {
    m_vec_iExtraBalls = pool;
    m_vec_uiDeadBalls = dead;
    m_iCurrentAddDeadBallToListCount = added;
}

}  // namespace MathDLL_QLV009
