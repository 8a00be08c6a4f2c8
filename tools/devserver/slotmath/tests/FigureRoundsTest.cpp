/*
 * Plays free games of one shipped math file and replays their figure rounds from the wire reply,
 * as a client would. Round 1 gathers darts from the standing figures, every ten darts make a
 * scroll, and the scrolls set how many figures round 2 starts with. The first test carries its own
 * dart and figure counts from round to round over thousands of games and compares them with each
 * record. The second takes one game that reached round 2 and checks the shape of its records. Both
 * share a game that is loaded once and not changed.
 */
#include "engine/runtime/BuildPaths.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace slotmath {
namespace {

// Ten darts make one scroll, and five scrolls are the most that count. These two numbers are kept
// here, while the limits read through Rules() follow the math file.
constexpr int32_t kDartsPerScroll = 10;
constexpr int32_t kMostDarts = 50;

std::filesystem::path KestavarFile() { return engine::BuildPaths::Content() / "devserver" / "slots" / "200033.json"; }

// The first call loads and parses the file; later calls return the same constant game. Each test
// brings its own SpinRandom, so the draws of one do not shift the other's.
const SlotGame& Kestavar() {
    static const SlotGame game(SlotMath::Load(KestavarFile()));
    return game;
}

// The figure rounds' members of the math file.
const nlohmann::json& Rules() {
    // Read from the raw JSON, so the expected limits do not pass through the parser under test.
    // The lambda returns by value, which copies the member before the parsed document goes away.
    static const nlohmann::json rules = [] {
        std::ifstream in(KestavarFile());
        return nlohmann::json::parse(in)["freeGame"]["figureRounds"];
    }();
    return rules;
}

// A free round's figures as its reply record gives them; cells as the screens', reel * rows + row.
struct Figures {
    int32_t stage = 0;
    // Darts thrown so far in the free game, this round's included; round 2 adds none.
    int32_t darts = 0;
    int32_t figures = 0;
    // 1 marks a standing figure and -1 one that was hit, which throws no dart.
    std::array<int8_t, 15> grid{};
};

// Reads the figures back out of the wire reply rather than from FreeGame, so the tests judge what
// a client would receive. Entry i belongs to free.rounds[i].
std::vector<Figures> FiguresOf(const SlotGame& game, const FreeGame& free) {
    std::vector<Figures> all;
    const wire::Json result = wire::FreeGameResult(game, free, 0);
    for (const wire::Json& one : result["freeGameOneRoundResult"]) {
        const wire::Json& record = one["extendInfoForFreeGameResult"];
        Figures figures;
        figures.stage = record["stageRecord"].get<int32_t>();
        figures.darts = record["numberOfDart"].get<int32_t>();
        // The count of the stage not being played is 0, so the sum is the number of figures on the
        // board in either stage.
        figures.figures = record["stage1KestavarCount"].get<int32_t>() + record["stage2KestavarCount"].get<int32_t>();
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 3; ++row)
                figures.grid[reel * 3 + row] =
                    static_cast<int8_t>(record["kestavarPosition"][reel][row].get<int32_t>());
        all.push_back(figures);
    }
    return all;
}

int32_t Count(const Figures& round, int8_t value) {
    return static_cast<int32_t>(std::count(round.grid.begin(), round.grid.end(), value));
}

// Every free game of many seeded ones keeps the rules the client replays: the darts of round 1
// are the standing figures' throws, round 1 ends early at five scrolls, round 2 starts with one
// figure per scroll on the wild and a figure that wins stands as two in the next round.
TEST(FigureRoundsTest, EveryFreeGameKeepsTheDartsScrollsAndFiguresTheClientReplays) {
    const SlotGame& game = Kestavar();
    const SlotMath& math = game.Math();
    const int32_t figure = 0;
    const int32_t secondRounds = Rules()["secondRounds"].get<int32_t>();
    const int32_t mostFigures = Rules()["mostFigures"].get<int32_t>();
    SpinRandom random(7);
    // Tallies of how often each case came up. The checks after the loops need them above zero, or
    // the rules could hold merely because a case was not met.
    int32_t early = 0, second = 0, without = 0, hits = 0, doubled = 0;
    for (int32_t choice = 0; choice < static_cast<int32_t>(math.choices.size()); ++choice)
        for (int32_t play = 0; play < 3000; ++play) {
            FreeGame free;
            game.PlayFree(random, Stake{}, choice, free);
            const std::vector<Figures> records = FiguresOf(game, free);
            const int32_t first = math.choices[static_cast<size_t>(choice)].rounds;
            size_t index = 0;
            int32_t darts = 0;
            for (; index < free.rounds.size() && records[index].stage == 1; ++index) {
                const FreeRound& round = free.rounds[index];
                SCOPED_TRACE("round 1, round " + std::to_string(index));
                EXPECT_EQ(round.roundNumber, static_cast<int32_t>(index) + 1);
                EXPECT_EQ(round.totalRound, first);
                // Tested before this round's darts are added: a total of 50 or more must already
                // have ended round 1.
                EXPECT_LT(darts, kMostDarts) << "no round after five scrolls";
                // Each standing figure throws one dart. With 47 thrown and four standing the total
                // becomes 51, since the limit of 50 caps the scrolls and not the darts.
                darts += Count(records[index], 1);
                EXPECT_EQ(records[index].darts, darts);
                hits += Count(records[index], -1);
                for (int32_t cell = 0; cell < math.Cells(); ++cell) {
                    if (records[index].grid[static_cast<size_t>(cell)] == -1) {
                        EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)], figure) << "a hit pays as the wild";
                    }
                }
            }
            const auto played = static_cast<int32_t>(index);
            // No round 2 followed, which is right only with fewer than ten darts and after round 1
            // has run its full length.
            if (index == free.rounds.size()) {
                EXPECT_LT(darts, kDartsPerScroll) << "no round 2 without a scroll";
                EXPECT_EQ(played, first);
                ++without;
                continue;
            }
            ++second;
            if (played < first) {
                ++early;
                EXPECT_GE(darts, kMostDarts) << "round 1 ends early at five scrolls only";
            }
            // Rounds left over by an early end go to round 2. With first at 8, secondRounds at 5
            // and an end after 6, the game still has 13 rounds, seven of them in round 2.
            EXPECT_EQ(free.rounds.size(), static_cast<size_t>(first + secondRounds));
            // Whole scrolls only: 37 darts give 3 figures, while 53 are first cut to 50 and give
            // 5.
            int32_t figures = std::min(darts, kMostDarts) / kDartsPerScroll;
            for (; index < free.rounds.size(); ++index) {
                const FreeRound& round = free.rounds[index];
                SCOPED_TRACE("round 2, round " + std::to_string(index));
                ASSERT_EQ(records[index].stage, 2);
                EXPECT_EQ(round.roundNumber, static_cast<int32_t>(index) + 1);
                EXPECT_EQ(round.totalRound, static_cast<int32_t>(free.rounds.size()));
                // figures holds what the earlier rounds earned. This round's winners are added
                // after the checks, so they show from the next round on.
                EXPECT_EQ(Count(records[index], 1), figures);
                EXPECT_EQ(records[index].figures, figures);
                EXPECT_EQ(records[index].darts, darts);
                // One bit per cell, set when a winning line crosses it. Wins run from reel 0, so
                // with three rows a win of 3 on a line through rows 1, 0, 1 sets bits 1, 3 and 7.
                // A cell on several winning lines is still one bit.
                uint64_t winning = 0;
                for (const LineWin& win : round.round.lineWins)
                    for (int32_t reel = 0; reel < win.count; ++reel)
                        winning |= uint64_t{1}
                                   << (reel * math.rows +
                                       math.lines[static_cast<size_t>(win.line)][static_cast<size_t>(reel)]);
                int32_t won = 0;
                for (int32_t cell = 0; cell < math.Cells(); ++cell)
                    if (records[index].grid[static_cast<size_t>(cell)] == 1) {
                        EXPECT_EQ(round.round.screen[static_cast<size_t>(cell)], figure);
                        won += (winning >> cell) & 1u;
                    }
                doubled += won;
                // Each winning figure brings one more, however many lines cross it: three figures
                // with two winners make five, unless mostFigures is lower.
                figures = std::min(mostFigures, figures + won);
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
    std::vector<Figures> records;
    // Plays until a free game reaches round 2; free and records keep that last game for the checks
    // below.
    for (int32_t play = 0; play < 200 && (records.empty() || records.back().stage != 2); ++play) {
        game.PlayFree(random, Stake{}, 0, free);
        records = FiguresOf(game, free);
    }
    ASSERT_EQ(records.back().stage, 2);
    const wire::Json result = wire::FreeGameResult(game, free, 0);
    const wire::Json& rounds = result["freeGameOneRoundResult"];
    ASSERT_EQ(rounds.size(), free.rounds.size());
    for (size_t index = 0; index < free.rounds.size(); ++index) {
        SCOPED_TRACE("round " + std::to_string(index));
        const wire::Json& record = rounds[index]["extendInfoForFreeGameResult"];
        std::vector<std::string> keys;
        for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
        // Comparing vectors compares their order too, so a member that is added, dropped or moved
        // fails here.
        EXPECT_EQ(keys, (std::vector<std::string>{"kestavarPosition", "numberOfDart", "stage1KestavarCount",
                                                  "stage2KestavarCount", "stageRecord", "extendPlayerWin",
                                                  "specialFeatureIniNumberOfDart"}));
        ASSERT_EQ(record["kestavarPosition"].size(), 5u);
        for (const wire::Json& reel : record["kestavarPosition"]) EXPECT_EQ(reel.size(), 3u);
        const Figures& figures = records[index];
        // By reel then row: a hit figure's cell in round 1, and every figure's in round 2, holds the
        // wild on the screen the round paid.
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 3; ++row)
                if (figures.grid[reel * 3 + row] == (figures.stage == 1 ? -1 : 1)) {
                    EXPECT_EQ(free.rounds[index].round.screen[reel * 3 + row], 0);
                }
        const int32_t onBoard = Count(figures, 1) + Count(figures, -1);
        // The board count goes under the stage in play and the other stage gets 0, which is what
        // lets FiguresOf add the two.
        EXPECT_EQ(record[figures.stage == 1 ? "stage1KestavarCount" : "stage2KestavarCount"].get<int32_t>(), onBoard);
        EXPECT_EQ(record[figures.stage == 1 ? "stage2KestavarCount" : "stage1KestavarCount"].get<int32_t>(), 0);
        // This is the round's own win, not a running total.
        EXPECT_EQ(record["extendPlayerWin"].get<int64_t>(), free.rounds[index].round.Win());
    }
}

}  // namespace
}  // namespace slotmath
