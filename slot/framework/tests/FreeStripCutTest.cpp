#include "slot/framework/reels/FreeStripCut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvane::Slot::FreeStripCut;

// The rules of the titles that cut their free strips: Ferrowen cuts every reel, starts two before
// the end with M1 above the window and bounds the kept count at ten; Larrowen leaves reel 0 alone,
// starts at the last symbol and has no bound.
FreeStripCut Ferrowen() {
    FreeStripCut rule;
    rule.addedCap = 10;
    rule.dampingSymbol = 2;
    return rule;
}

FreeStripCut Larrowen() {
    FreeStripCut rule;
    rule.firstReel = 1;
    rule.startFromEnd = 1;
    return rule;
}

TEST(FreeStripCutTest, EachTitlesRuleCutsItsReelsStartsWhereItSaysAndTimesTheStops) {
    struct Case {
        const char* title;
        FreeStripCut rule;
        int32_t first, cut;
        std::vector<size_t> lengths;
        std::vector<int32_t> starts;
        float seconds;  // at 20 symbols a second and 4 rolling symbols
    };
    const std::vector<Case> cases{
        {"Ferrowen", Ferrowen(), 12, 5, {25, 25, 25}, {23, 23, 23}, 0.55f},
        {"Ferrowen", Ferrowen(), 12, 0, {30, 30, 30}, {28, 28, 28}, 0.7f},
        {"Ferrowen", Ferrowen(), 12, 15, {15, 15, 15}, {13, 13, 13}, 0.2f},
        {"Larrowen", Larrowen(), 30, 0, {30, 30, 30}, {-1, 29, 29}, 1.7f},
        {"Larrowen", Larrowen(), 10, 14, {30, 16, 16}, {-1, 15, 15}, 0.2f},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.title) + " cut " + std::to_string(one.cut));
        FreeStripCut::Grid strips(3, std::vector<int32_t>(30, 7));
        std::string error;
        ASSERT_TRUE(one.rule.Cut(strips, one.cut, error)) << error;
        for (size_t reel = 0; reel < strips.size(); ++reel) EXPECT_EQ(strips[reel].size(), one.lengths[reel]);
        std::vector<int32_t> starts{-1, -1, -1};
        one.rule.StartPositions(strips, starts);
        EXPECT_EQ(starts, one.starts);
        const int32_t added = one.rule.AddedCount(one.first, one.cut);
        EXPECT_FLOAT_EQ(FreeStripCut::Delay(added + 4, 20.0f), one.seconds);
    }
}

TEST(FreeStripCutTest, ACutPastWhatAStartPositionNeedsIsRefusedAndLeavesTheStrips) {
    for (const auto& [rule, cut] : {std::pair{Ferrowen(), 29}, {Ferrowen(), 30}, {Larrowen(), 30}, {Larrowen(), -1}}) {
        SCOPED_TRACE(cut);
        FreeStripCut::Grid strips(3, std::vector<int32_t>(30, 7));
        std::string error;
        EXPECT_FALSE(rule.Cut(strips, cut, error));
        EXPECT_FALSE(error.empty());
        for (const auto& strip : strips) EXPECT_EQ(strip.size(), 30u);
    }
    EXPECT_TRUE(Larrowen().CheckCut(FreeStripCut::Grid(3, std::vector<int32_t>(30, 7)), 29).empty());
    EXPECT_FLOAT_EQ(FreeStripCut::Delay(14, 0.0f), 0.0f) << "no speed: the stops are not held back for ever";
}

}  // namespace
