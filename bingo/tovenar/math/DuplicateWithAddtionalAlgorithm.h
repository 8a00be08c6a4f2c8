#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV002::RandomAlgorithm {

// Tovenar's dealer. A card set uses twelve random numbers of each column of eighteen; its twenty
// cards share those sixty ("duplicate"), dealt again while too many numbers repeat. Each play
// deals thirty of the sixty; the other thirty and two numbers of no card ("additional") are the
// extra-ball pool.
class DuplicateWithAddtionalAlgorithm {
public:
    static constexpr int32_t ADDITIONAL_BALL_COUNT = 2;
    static constexpr int32_t LEAST_SAME_NUMBER_COUNT = 9;
    static constexpr int32_t APPEAR_CONDITION = 3;
    static constexpr int32_t TotalCardCount = 20;
    static constexpr int32_t TotalCardCell = 15;
    static constexpr int32_t TotalBallCount = 90;
    static constexpr int32_t GameUsedBallCount = 60;
    static constexpr int32_t GameNotUsedBallCount = 30;
    static constexpr int32_t PreRowBallCount = 12;
    static constexpr int32_t PreRowMaxBallCount = 18;
    static constexpr int32_t ReelX = 5;
    static constexpr int32_t DealtBallCount = 30;

    explicit DuplicateWithAddtionalAlgorithm(BingoMath::IRngGenerator& rng);

    const std::vector<uint32_t>& GameUsedBalls() const { return m_ary_uiGameUsedBalls; }
    const std::vector<uint32_t>& GameNotUsedBalls() const { return m_ary_uiGameNotUsedBalls; }
    const std::vector<uint32_t>& CardNumbers() const { return m_ary_uiCardNumbers; }
    const std::vector<int32_t>& NormalBallPool() const { return m_vec_iNormalBalls; }
    const std::vector<int32_t>& ExtraBallPool() const { return m_vec_iExtraBalls; }
    // The two not-used numbers this play added to the pool, in pool order.
    const std::array<int32_t, ADDITIONAL_BALL_COUNT>& AdditionalBalls() const { return additional_; }
    int32_t AdditionalBallCount() const { return ADDITIONAL_BALL_COUNT; }

    // A new ball set and twenty cards; the same array every time.
    const std::vector<uint32_t>& ShuffleCardNumbers();
    // The play's thirty dealt balls and thirty-two pool balls.
    void ShuffleBalls();
    // A uniform position in the pool.
    int32_t PickExtraBallIndex();
    // False, and nothing removed, for a position outside the pool.
    bool RemoveExtraBallByIndex(int32_t idx);
    void RemoveExtraBallByNumber(int32_t number);
    void RecoverExtraBall(const std::vector<int32_t>& pool) { m_vec_iExtraBalls = pool; }
    // Takes the record's sixty used, thirty not-used and 300 card numbers; false when it lacks them.
    bool RecoverData(const BingoMath::udcGameInfo& info);
    // The number of repeats past eight over the card set.
    int32_t CheckSameNumberAppearCount() const;

private:
    void RandomBalls();
    void RandomCards();

    BingoMath::IRngGenerator* m_Rng;
    std::array<uint32_t, TotalBallCount> m_ary_uiTotalBalls{};
    std::vector<uint32_t> m_ary_uiGameUsedBalls;
    std::vector<uint32_t> m_ary_uiGameNotUsedBalls;
    std::vector<uint32_t> m_ary_uiCardNumbers;
    std::vector<int32_t> m_vec_iNormalBalls;
    std::vector<int32_t> m_vec_iExtraBalls;
    std::array<int32_t, ADDITIONAL_BALL_COUNT> additional_{};
    std::vector<uint32_t> order_;
};

}  // namespace MathDLL_QLV002::RandomAlgorithm
