#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace RIZori::Halvane {

// One level of a card's battle as the server decided it.
class IBonusLevelResult {
public:
    virtual ~IBonusLevelResult() = default;
    // Every score of the level's draw-lots setting.
    virtual const std::vector<int32_t>& DrawLotScores() const = 0;
    // The scores won in the level, in opening order.
    virtual const std::vector<int32_t>& Scores() const = 0;
    // The battle goes on to the next level.
    virtual bool IsLevelUp() const = 0;
    // The level's win, as the server sent it.
    virtual int32_t TotalWon() const = 0;
};

class BonusLevelResult : public IBonusLevelResult {
public:
    BonusLevelResult(std::vector<int32_t> ary_DrawLotScores, std::vector<int32_t> ary_Scores, bool isLevelup,
                     int32_t totalWon)
        : drawLotScores_(std::move(ary_DrawLotScores)),
          scores_(std::move(ary_Scores)),
          isLevelUp_(isLevelup),
          totalWon_(totalWon) {}

    const std::vector<int32_t>& DrawLotScores() const override { return drawLotScores_; }
    const std::vector<int32_t>& Scores() const override { return scores_; }
    bool IsLevelUp() const override { return isLevelUp_; }
    int32_t TotalWon() const override { return totalWon_; }

private:
    std::vector<int32_t> drawLotScores_, scores_;
    bool isLevelUp_;
    int32_t totalWon_;
};

}  // namespace RIZori::Halvane
