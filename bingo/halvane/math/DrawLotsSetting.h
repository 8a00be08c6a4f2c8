#pragma once

#include "bingo/halvane/math/ScoreSetting.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace MathDLL_QLV005::Data {

// One score setting of a battle-bonus level: its weight in the level's draw and its tickets,
// each score repeated as many times as it is carried, in score order.
class DrawLotsSetting {
public:
    // Throws std::invalid_argument when the score and count lists differ in length.
    DrawLotsSetting(int32_t id, int32_t weight, std::span<const int32_t> ary_Score,
                    std::span<const int32_t> ary_ScoreCount)
        : Id_(id), Weight_(weight) {
        if (ary_Score.size() != ary_ScoreCount.size())
            throw std::invalid_argument("Score element count doesn't equal score count");
        for (size_t i = 0; i < ary_Score.size(); ++i) {
            m_ary_ScoreSetting.push_back({static_cast<int32_t>(i), ary_Score[i], ary_ScoreCount[i]});
            TotalLotCount_ += ary_ScoreCount[i];
            for (int32_t n = 0; n < ary_ScoreCount[i]; ++n) m_ary_iScoreSequence.push_back(ary_Score[i]);
        }
    }

    int32_t Id() const { return Id_; }
    int32_t Weight() const { return Weight_; }
    int32_t TotalLotCount() const { return TotalLotCount_; }
    const std::vector<int32_t>& ScoreSequence() const { return m_ary_iScoreSequence; }
    const std::vector<ScoreSetting>& ScoreSettings() const { return m_ary_ScoreSetting; }

private:
    int32_t Id_;
    int32_t Weight_;
    int32_t TotalLotCount_ = 0;
    std::vector<ScoreSetting> m_ary_ScoreSetting;
    std::vector<int32_t> m_ary_iScoreSequence;
};

}  // namespace MathDLL_QLV005::Data
