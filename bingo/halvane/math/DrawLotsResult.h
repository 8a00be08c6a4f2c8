#pragma once

#include "bingo/halvane/math/LevelUpResult.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace MathDLL_QLV005::Data {

// What one battle-bonus level paid: the opened scores times the bet, in opening order, and their
// sum with the level-up payout times the bet when the level led on. Credits.
class DrawLotsResult {
public:
    DrawLotsResult(int32_t iDrawLotSettingID, const Data::LevelUpResult& levelUpResult, std::span<const int32_t> scores,
                   int32_t bet)
        : DrawLotSettingID_(iDrawLotSettingID), LevelUpResult_(levelUpResult) {
        for (int32_t score : scores) {
            ScoreSequence_.push_back(static_cast<int64_t>(score) * bet);
            TotalScore_ += ScoreSequence_.back();
        }
        if (levelUpResult.IsLevelUp) TotalScore_ += static_cast<int64_t>(levelUpResult.Payout) * bet;
        for (size_t i = 0; i < ScoreSequence_.size(); ++i)
            m_strResult += (i == 0 ? "" : "_") + std::to_string(ScoreSequence_[i]);
        m_strResult += "*" + std::to_string(TotalScore_) + "*" + (levelUpResult.IsLevelUp ? "True" : "False");
    }

    int32_t DrawLotSettingID() const { return DrawLotSettingID_; }
    const Data::LevelUpResult& LevelUpResult() const { return LevelUpResult_; }
    const std::vector<int64_t>& ScoreSequence() const { return ScoreSequence_; }
    int64_t TotalScore() const { return TotalScore_; }
    // "{scores}*{total}*{True|False}", the scores joined by "_".
    const std::string& ToString() const { return m_strResult; }

private:
    int32_t DrawLotSettingID_;
    Data::LevelUpResult LevelUpResult_;
    std::vector<int64_t> ScoreSequence_;
    int64_t TotalScore_ = 0;
    std::string m_strResult;
};

}  // namespace MathDLL_QLV005::Data
