/*
 * Decides a battle bonus of up to three levels in one call, from fixed score, ticket and weight
 * tables. GetBonusResult makes three passes: level-up draws until one fails, then a setting for
 * each level reached, then the opened scores, which the results multiply by the bet. All draws
 * come from the one generator given at construction, so the order of the passes shapes the outcome
 * for a given random sequence. The scores pass also fills the per-level round display, which is
 * cleared when a battle starts.
 */
#include "bingo/halvane/math/HalvaneBonusGameObject.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace MathDLL_QLV005::Core {

namespace {
// Per level: its seven scores.
constexpr std::array<std::array<int32_t, 7>, 3> kLevelScores{{
    {15, 20, 25, 50, 80, 100, 200},
    {50, 60, 70, 80, 100, 150, 400},
    {80, 100, 125, 150, 200, 250, 800},
}};
// Per setting 1 to 3: how many tickets carry each score (every setting holds ten; only the third
// holds the level's top score).
constexpr std::array<std::array<int32_t, 7>, 3> kTicketCounts{{
    {2, 2, 2, 2, 1, 1, 0},
    {1, 1, 2, 2, 2, 2, 0},
    {1, 2, 1, 2, 2, 1, 1},
}};
// Per level: the weights of settings 1 to 3.
constexpr std::array<std::array<int32_t, 3>, 3> kSettingWeights{{{55, 35, 10}, {65, 25, 10}, {75, 15, 10}}};
// Per level: the weight (of 1000) of opening 1, 2, ... 10 score balls.
constexpr std::array<std::array<int32_t, 10>, 3> kSampledWeights{{
    {0, 0, 0, 0, 515, 411, 33, 16, 17, 8},
    {129, 129, 129, 129, 128, 128, 128, 33, 33, 34},
    {319, 136, 121, 106, 91, 76, 61, 45, 30, 15},
}};
const char* const OUT_OF_LEVEL_MESSAGE = "Level should be >= 0 or < 3";
}  // namespace

// The generator is kept by pointer and must outlive this object. Each weight row adds up to the
// base of its draw, 100 for settings and 1000 for opened counts, so a weight raised in one place
// has to be lowered elsewhere in the same row.
HalvaneBonusGameObject::HalvaneBonusGameObject(BingoMath::IRngGenerator& rngGenerator) : m_Rng(&rngGenerator) {
    for (size_t level = 0; level < LEVEL_COUNT; ++level) {
        auto setting = [&](size_t s) {
            return Data::DrawLotsSetting(static_cast<int32_t>(s + 1), kSettingWeights[level][s], kLevelScores[level],
                                         kTicketCounts[s]);
        };
        m_ary2_DrawLotsSettings.push_back({setting(0), setting(1), setting(2)});
        m_ary2_DrawLotsWeightRange[level] = Data::MakingRanges(kSettingWeights[level]);
        m_ary2_SampledWeightRange[level] = Data::MakingRanges(kSampledWeights[level]);
    }
    LevelRandomNotOpenBallArrayInit();
}

// Works from the tables alone, with no draw. Every setting holds ten tickets and every level can
// open ten, so the whole of setting 3 counts: 640 + 1150 + 2155, plus the 1000 paid for leading on
// from the last level, gives 4945.
int64_t HalvaneBonusGameObject::MostScore() {
    int64_t most = 0;
    for (size_t level = 0; level < LEVEL_COUNT; ++level) {
        // The most balls a level's draw opens; the scores are drawn from the tickets in any order.
        int32_t opened = 0;
        for (size_t count = 0; count < kSampledWeights[level].size(); ++count)
            if (kSampledWeights[level][count] > 0) opened = static_cast<int32_t>(count) + 1;
        int64_t best = 0;
        for (size_t s = 0; s < kTicketCounts.size(); ++s) {
            if (kSettingWeights[level][s] <= 0) continue;
            std::vector<int32_t> tickets;
            for (size_t score = 0; score < kLevelScores[level].size(); ++score)
                tickets.insert(tickets.end(), static_cast<size_t>(kTicketCounts[s][score]), kLevelScores[level][score]);
            // Highest first, so that the leading `opened` tickets give the greatest sum.
            std::sort(tickets.begin(), tickets.end(), std::greater<>());
            const auto taken = std::min(tickets.size(), static_cast<size_t>(opened));
            best = std::max(best, std::accumulate(tickets.begin(), tickets.begin() + static_cast<std::ptrdiff_t>(taken),
                                                  int64_t{0}));
        }
        most += best;
        if (LEVEL_UP_PROBABILITY[level] > 0) most += LEVEL_UP_PAY_TABLE[level];
    }
    return most;
}

void HalvaneBonusGameObject::CheckLevel(int32_t level) {
    if (level < 0 || level >= LEVEL_COUNT) throw std::out_of_range(OUT_OF_LEVEL_MESSAGE);
}

// Values go back to 0 and texts to empty optionals; without this a battle ending at level 0 would
// still show the later levels of the one before.
void HalvaneBonusGameObject::LevelRandomNotOpenBallArrayInit() {
    m_ary_iLevelRandomNotOpenBall = {};
    m_ary_sLevelRandomNotOpenBall = {};
}

const std::array<Data::DrawLotsSetting, 3>& HalvaneBonusGameObject::DrawLotsSettings(int32_t level) const {
    CheckLevel(level);
    return m_ary2_DrawLotsSettings[static_cast<size_t>(level)];
}

const std::array<int32_t, 12>& HalvaneBonusGameObject::LevelRandomNotOpenBall(int32_t level) const {
    CheckLevel(level);
    return m_ary_iLevelRandomNotOpenBall[static_cast<size_t>(level)];
}

int32_t HalvaneBonusGameObject::QueryLevelupPayout(int32_t level) const {
    CheckLevel(level);
    return LEVEL_UP_PAY_TABLE[static_cast<size_t>(level)];
}

// The search goes on after a match so that a duplicate id throws too. Level 0 with id 3 gives 15,
// 20, 20, 25, 50, 50, 80, 80, 100, 200.
const std::vector<int32_t>& HalvaneBonusGameObject::QueryDrawLotsScoresSetting(int32_t level, int32_t id) const {
    const auto& settings = DrawLotsSettings(level);
    const Data::DrawLotsSetting* found = nullptr;
    for (const auto& setting : settings) {
        if (setting.Id() != id) continue;
        if (found) throw std::logic_error("Sequence contains more than one matching element");
        found = &setting;
    }
    if (!found) throw std::logic_error("Sequence contains no matching element");
    return found->ScoreSequence();
}

Data::LevelUpResult HalvaneBonusGameObject::IsLevelUp(int32_t level) {
    CheckLevel(level);
    const auto r = static_cast<int32_t>(m_Rng->GenRanNumRange2(1, DRAWLOTS_WEIGHT_BASE));
    // At level 0 a draw of 60 leads on and 61 ends the battle.
    const bool up = r <= LEVEL_UP_PROBABILITY[static_cast<size_t>(level)];
    return {level, up, up ? LEVEL_UP_PAY_TABLE[static_cast<size_t>(level)] : 0};
}

const Data::DrawLotsSetting& HalvaneBonusGameObject::GetDrawLotsSettingByLevel(int32_t level) {
    CheckLevel(level);
    const auto r = static_cast<int32_t>(m_Rng->GenRanNumRange2(1, DRAWLOTS_WEIGHT_BASE));
    const int32_t at = Data::FirstRangeHolding(m_ary2_DrawLotsWeightRange[static_cast<size_t>(level)], r);
    // A negative index from the range search falls back to the first setting.
    return m_ary2_DrawLotsSettings[static_cast<size_t>(level)][static_cast<size_t>(std::max(at, 0))];
}

std::vector<int32_t> HalvaneBonusGameObject::GetRandomScores(const Data::DrawLotsSetting& setting, int32_t level,
                                                             bool r_bIsLevelUp) {
    CheckLevel(level);
    const std::vector<int32_t>& lots = setting.ScoreSequence();
    std::vector<uint32_t> order;
    m_Rng->GenShuffleArray(order, static_cast<int32_t>(lots.size()));
    std::vector<int32_t> tickets(lots.size());
    for (size_t j = 0; j < lots.size() && j < order.size(); ++j) tickets[j] = lots[order[j]];
    const auto r = static_cast<int32_t>(m_Rng->GenRanNumRange2(1, DRAWLOTS_SAMPLED_COUNT_BASE));
    // The range index is one less than the count: index 4 opens five balls. Level 0 gives no
    // weight to fewer than five, and the cap keeps the count within the tickets held.
    const int32_t opened =
        std::min<int32_t>(Data::FirstRangeHolding(m_ary2_SampledWeightRange[static_cast<size_t>(level)], r) + 1,
                          static_cast<int32_t>(tickets.size()));
    // The display gets its own copy of the tickets, so a top score put there for show never enters
    // the scores returned and paid.
    RandomNotOpenBallDisplay(opened, tickets, level, r_bIsLevelUp);
    return std::vector<int32_t>(tickets.begin(), tickets.begin() + opened);
}

// The opened scores, the ball that ended the round, the unopened tickets (one showing the level's
// top score when none of them did) and the other special ball, which then swaps places with an
// unopened ball. Raw scores, before the bet.
void HalvaneBonusGameObject::RandomNotOpenBallDisplay(int32_t k, std::vector<int32_t> tickets, int32_t level,
                                                      bool r_bIsLevelUp) {
    tickets.resize(EACH_ROUND_SCORE_COUNT);
    const auto c = static_cast<size_t>(m_Rng->GenRanNumRange2(k + 1, EACH_ROUND_BALL_COUNT - 1));
    const int32_t top = EACH_LEVEL_BIG_WIN_PAY_TABLE[static_cast<size_t>(level)];
    const bool hasTop = std::find(tickets.begin(), tickets.end(), top) != tickets.end();
    std::array<int32_t, 12>& slots = m_ary_iLevelRandomNotOpenBall[static_cast<size_t>(level)];
    for (int32_t i = 0; i < k; ++i) slots[static_cast<size_t>(i)] = tickets[static_cast<size_t>(i)];
    // 0 stands for the level-up ball and -1 for the end ball; whichever ended the round sits right
    // after the k opened scores.
    slots[static_cast<size_t>(k)] = r_bIsLevelUp ? 0 : -1;
    // Overwrites an unopened ticket only. With all ten opened there is none, and the draw's lower
    // bound would pass its upper.
    if (!hasTop && k < EACH_ROUND_SCORE_COUNT) tickets[m_Rng->GenRanNumRange2(k, EACH_ROUND_SCORE_COUNT - 1)] = top;
    for (int32_t i = k; i < EACH_ROUND_SCORE_COUNT; ++i)
        slots[static_cast<size_t>(i + 1)] = tickets[static_cast<size_t>(i)];
    slots[11] = r_bIsLevelUp ? -1 : 0;
    // With k = 5 and c = 8, slots 6 to 10 hold unopened tickets; the other special ball moves from
    // 11 to 8 and that ticket goes to 11. When c is 11 nothing moves.
    std::swap(slots[std::min<size_t>(c, 11)], slots[11]);
    std::string text;
    for (size_t i = 0; i < slots.size(); ++i) text += (i == 0 ? "" : "_") + std::to_string(slots[i]);
    m_ary_sLevelRandomNotOpenBall[static_cast<size_t>(level)] = std::move(text);
}

std::vector<Data::DrawLotsResult> HalvaneBonusGameObject::GetBonusResult(uint32_t bet) {
    LevelRandomNotOpenBallArrayInit();
    std::vector<Data::LevelUpResult> levels;
    for (int32_t level = 0; level < LEVEL_COUNT; ++level) {
        // The failed level is still played: leading on from level 0 and failing at level 1 gives
        // two results.
        levels.push_back(IsLevelUp(level));
        if (!levels.back().IsLevelUp) break;
    }
    std::vector<const Data::DrawLotsSetting*> settings;
    // The pointers stay valid because the settings are filled only in the constructor.
    for (const auto& level : levels) settings.push_back(&GetDrawLotsSettingByLevel(level.Level));
    std::vector<Data::DrawLotsResult> results;
    results.reserve(levels.size());
    std::vector<std::vector<int32_t>> scores;
    for (size_t i = 0; i < levels.size(); ++i)
        scores.push_back(GetRandomScores(*settings[i], levels[i].Level, levels[i].IsLevelUp));
    for (size_t i = 0; i < levels.size(); ++i)
        results.emplace_back(settings[i]->Id(), levels[i], scores[i], static_cast<int32_t>(bet));
    return results;
}

}  // namespace MathDLL_QLV005::Core
