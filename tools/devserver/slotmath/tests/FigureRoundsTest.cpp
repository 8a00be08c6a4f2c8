#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace slotmath {
namespace {

const SlotGame& Kestavar() {
    static const SlotGame game(SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200033.json"));
    return game;
}

int32_t Count(const FigureRound& round, int8_t value) {
    int32_t count = 0;
    for (int8_t cell : round.grid) count += cell == value;
    return count;
}

// Every free game of many seeded ones keeps the rules the client replays: the darts of round 1
// are the standing figures' throws, round 1 ends early at five scrolls, round 2 starts with one
// figure per scroll on the wild and a figure that wins stands as two in the next round.
TEST(FigureRoundsTest, EveryFreeGameKeepsTheDartsScrollsAndFiguresTheClientReplays) {
    const SlotGame& game = Kestavar();
    const SlotMath& math = game.Math();
    ASSERT_TRUE(math.figureRounds);
    const FigureRounds& rules = *math.figureRounds;
    SpinRandom random(7);
    int32_t early = 0, second = 0, without = 0, hits = 0, doubled = 0;
    for (int32_t choice = 0; choice < static_cast<int32_t>(math.choices.size()); ++choice)
        for (int32_t play = 0; play < 3000; ++play) {
            FreeGame free;
            game.PlayFree(random, Stake{}, choice, free);
            const int32_t first = math.choices[static_cast<size_t>(choice)].rounds;
            size_t index = 0;
            int32_t darts = 0;
            for (; index < free.rounds.size() && free.rounds[index].figures.stage == 1; ++index) {
                const FreeRound& round = free.rounds[index];
                SCOPED_TRACE("round 1, round " + std::to_string(index));
                EXPECT_EQ(round.roundNumber, static_cast<int32_t>(index) + 1);
                EXPECT_EQ(round.totalRound, first);
                EXPECT_LT(darts, FigureRounds::kMostDarts) << "no round after five scrolls";
                darts += Count(round.figures, 1);
                EXPECT_EQ(round.figures.darts, darts);
                hits += Count(round.figures, -1);
                for (int32_t cell = 0; cell < math.Cells(); ++cell) {
                    if (round.figures.grid[static_cast<size_t>(cell)] == -1) {
                        EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)], rules.figure)
                            << "a hit pays as the wild";
                    }
                }
            }
            const auto played = static_cast<int32_t>(index);
            if (index == free.rounds.size()) {
                EXPECT_LT(darts, FigureRounds::kDartsPerScroll) << "no round 2 without a scroll";
                EXPECT_EQ(played, first);
                ++without;
                continue;
            }
            ++second;
            if (played < first) {
                ++early;
                EXPECT_GE(darts, FigureRounds::kMostDarts) << "round 1 ends early at five scrolls only";
            }
            EXPECT_EQ(free.rounds.size(), static_cast<size_t>(first + rules.secondRounds));
            int32_t figures = FigureRounds::Scrolls(darts);
            for (; index < free.rounds.size(); ++index) {
                const FreeRound& round = free.rounds[index];
                SCOPED_TRACE("round 2, round " + std::to_string(index));
                ASSERT_EQ(round.figures.stage, 2);
                EXPECT_EQ(round.roundNumber, static_cast<int32_t>(index) + 1);
                EXPECT_EQ(round.totalRound, static_cast<int32_t>(free.rounds.size()));
                EXPECT_EQ(Count(round.figures, 1), figures);
                uint64_t winning = 0;
                for (const LineWin& win : round.round.lineWins)
                    for (int32_t reel = 0; reel < win.count; ++reel)
                        winning |= uint64_t{1}
                                   << (reel * math.rows +
                                       math.lines[static_cast<size_t>(win.line)][static_cast<size_t>(reel)]);
                int32_t won = 0;
                for (int32_t cell = 0; cell < math.Cells(); ++cell)
                    if (round.figures.grid[static_cast<size_t>(cell)] == 1) {
                        EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)], rules.figure);
                        won += (winning >> cell) & 1u;
                    }
                doubled += won;
                figures = std::min(rules.mostFigures, figures + won);
            }
        }
    EXPECT_GT(without, 0);
    EXPECT_GT(second, 0);
    EXPECT_GT(early, 0);
    EXPECT_GT(hits, 0);
    EXPECT_GT(doubled, 0);
}

TEST(FigureRoundsTest, ARoundsRecordCarriesTheGridByReelThenRowAndTheDarts) {
    const SlotGame& game = Kestavar();
    SpinRandom random(3);
    FreeGame free;
    for (int32_t play = 0; play < 200 && (free.rounds.empty() || free.rounds.back().figures.stage != 2); ++play)
        game.PlayFree(random, Stake{}, 0, free);
    ASSERT_EQ(free.rounds.back().figures.stage, 2);
    const wire::Json result = wire::FreeGameResult(game, free, 0);
    const wire::Json& rounds = result["freeGameOneRoundResult"];
    ASSERT_EQ(rounds.size(), free.rounds.size());
    for (size_t index = 0; index < free.rounds.size(); ++index) {
        const wire::Json& record = rounds[index]["extendInfoForFreeGameResult"];
        const FigureRound& figures = free.rounds[index].figures;
        std::vector<std::string> keys;
        for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"kestavarPosition", "numberOfDart", "stage1KestavarCount",
                                                  "stage2KestavarCount", "stageRecord", "extendPlayerWin",
                                                  "specialFeatureIniNumberOfDart"}));
        ASSERT_EQ(record["kestavarPosition"].size(), 5u);
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 3; ++row)
                EXPECT_EQ(record["kestavarPosition"][reel][row].get<int32_t>(), figures.grid[reel * 3 + row]);
        EXPECT_EQ(record["numberOfDart"].get<int32_t>(), figures.darts);
        EXPECT_EQ(record["stageRecord"].get<int32_t>(), figures.stage);
    }
}

}  // namespace
}  // namespace slotmath
