// The wild-ball suggestion's choice among the cards in play, by each title's rule for equal
// candidate values: a row per title.
#include "bingo/birrolet/model/PatternBingoDefine.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/fennick/model/PatternBingoDefine.h"
#include "bingo/halvane/model/PatternBingoDefine.h"
#include "bingo/mirazel/model/PatternBingoDefine.h"
#include "bingo/quenmoor/model/PatternBingoDefine.h"
#include "bingo/tovenar/model/PatternBingoDefine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using RIZori::PatternBingoModel;

namespace {

struct TitleTie {
    const char* title;
    bool tieToLater;
    // The card suggested when cards 1 and 3 share the best value, and when cards 0 and 1 do.
    int32_t tieOfOneAndThree;
    int32_t tieOfZeroAndOne;
};

const TitleTie kTitles[] = {
    {"Quenmoor", RIZori::Quenmoor::PatternBingoDefine::WILD_TIE_TO_LATER, 3, 1},
    {"Birrolet", RIZori::Birrolet::PatternBingoDefine::WILD_TIE_TO_LATER, 3, 1},
    {"Halvane", RIZori::Halvane::PatternBingoDefine::WILD_TIE_TO_LATER, 3, 1},
    {"Tovenar", RIZori::Tovenar::PatternBingoDefine::WILD_TIE_TO_LATER, 1, 0},
    {"Fennick", RIZori::Fennick::PatternBingoDefine::WILD_TIE_TO_LATER, 1, 0},
    {"Mirazel", RIZori::Mirazel::PatternBingoDefine::WILD_TIE_TO_LATER, 1, 0},
};

}  // namespace

TEST(WildCandidate, EqualBestValuesGoToTheCardEachTitleNames) {
    for (const TitleTie& t : kTitles) {
        EXPECT_EQ(PatternBingoModel::WildCandidateIndex({5, 40, 12, 40}, t.tieToLater), t.tieOfOneAndThree) << t.title;
        EXPECT_EQ(PatternBingoModel::WildCandidateIndex({40, 40, 0, 0}, t.tieToLater), t.tieOfZeroAndOne) << t.title;
        // A single best value wins wherever it stands; a card out of play (0) never does.
        EXPECT_EQ(PatternBingoModel::WildCandidateIndex({5, 12, 60, 40}, t.tieToLater), 2) << t.title;
        EXPECT_EQ(PatternBingoModel::WildCandidateIndex({0, 0, 0, 0}, t.tieToLater), -1) << t.title;
        EXPECT_EQ(PatternBingoModel::WildCandidateIndex({}, t.tieToLater), -1) << t.title;
    }
}
