#pragma once

#include "bingo/common/math/CardSetDealer.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace MathDLL_QLV002::RandomAlgorithm {

// Tovenar's dealer on the shared twenty-card set, whose cards share its sixty used numbers
// ("duplicate"). Each play deals thirty of the sixty; the other thirty and two numbers of no card
// ("additional") are the extra-ball pool.
class DuplicateWithAddtionalAlgorithm : public BingoMath::TwentyCardSetDealer {
public:
    static constexpr int32_t ADDITIONAL_BALL_COUNT = 2;
    static constexpr int32_t DealtBallCount = 30;

    explicit DuplicateWithAddtionalAlgorithm(BingoMath::IRngGenerator& rng);

    // The play's thirty dealt balls.
    std::span<const int32_t> NormalBallPool() const { return {deal_.data(), static_cast<size_t>(DealtBallCount)}; }
    const std::vector<int32_t>& ExtraBallPool() const { return m_vec_iExtraBalls; }
    // The sixty used numbers as shuffled for the play (the dealt balls, then the rest of the
    // pool), then its two additional numbers.
    const std::array<int32_t, GameUsedBallCount + ADDITIONAL_BALL_COUNT>& DealOrder() const { return deal_; }
    // The two not-used numbers this play added to the pool, in pool order.
    const std::array<int32_t, ADDITIONAL_BALL_COUNT>& AdditionalBalls() const { return additional_; }
    int32_t AdditionalBallCount() const { return ADDITIONAL_BALL_COUNT; }

    // The play's thirty dealt balls and thirty-two pool balls.
    void ShuffleBalls();
    // A uniform position in the pool.
    int32_t PickExtraBallIndex();
    // False, and nothing removed, for a position outside the pool.
    bool RemoveExtraBallByIndex(int32_t idx);
    void RemoveExtraBallByNumber(int32_t number);
    void RecoverExtraBall(const std::vector<int32_t>& pool) { m_vec_iExtraBalls = pool; }
    // Takes the record's sixty used, thirty not-used and 300 card numbers; false when it lacks them.
    bool RecoverData(const BingoMath::udcGameInfo& info) {
        return RecoverCardSet(info.ary_uiSelectedBalls, info.ary_uiNoneSelectedBalls, info.ary_iCardNumbers);
    }

private:
    std::array<int32_t, GameUsedBallCount + ADDITIONAL_BALL_COUNT> deal_{};
    std::vector<int32_t> m_vec_iExtraBalls;
    std::array<int32_t, ADDITIONAL_BALL_COUNT> additional_{};
    // The source's stream (a seeded source's pool positions drawn inline), or null.
    BingoMath::SeededStream* stream_;
};

}  // namespace MathDLL_QLV002::RandomAlgorithm
