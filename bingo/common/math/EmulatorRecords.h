#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace BingoMath::EmulatorProvider {

// The replay files' records every title reads alike. Sets are shared by id between plays.
struct JsonCardNumberSet {
    int32_t CardNumberID = -1;
    std::vector<uint32_t> CardNumbers;  // 15 cells per card, card i at 15 x i
};
struct JsonNormalBallSet {
    int32_t NormalBallSetID = -1;
    std::vector<int32_t> NormalBalls;  // the dealt balls in dealing order
};
struct JsonExtraBallSet {
    int32_t ExtraBallSetID = -1;
    std::vector<int32_t> ExtraBalls;  // entry n for the (n + 1)th extra ball
};
struct JsonWildBallSet {
    int32_t WildBallSetID = -1;
    std::vector<bool> WildBalls;  // one per extra ball: it is a wild ball
};
struct JsonFreeBallSet {
    int32_t FreeBallSetID = -1;
    std::vector<bool> FreeBalls;  // one per extra ball: it is free
};
// One card's recorded bonus game; Bonus is what the title records of it.
template <class Bonus>
struct JsonBonusDataSetT {
    int32_t BonusDataSetID = -1;
    std::vector<Bonus> BonusDatas;
};

// One play: the sets it is played with.
struct JsonEmulatorData {
    int32_t CardNumberSetID = -1;
    int32_t NormalBallSetID = -1;
    int32_t ExtraBallSetID = -1;
    int32_t WildBallSetID = -1;
    int32_t FreeBallSetID = -1;
    // Card id to bonus set id, in file order.
    std::vector<std::pair<int32_t, int32_t>> BonusDataSetIDs;
};

// What every title reads of the data file; a title keeps its bonus sets and any record of its own.
struct ReplayData {
    bool IsLoop = false;
    std::vector<JsonEmulatorData> EmulatorDatas;
    std::vector<JsonCardNumberSet> CardNumberSet;
    std::vector<JsonNormalBallSet> NormalBallSet;
    std::vector<JsonExtraBallSet> ExtraBallSet;
    std::vector<JsonWildBallSet> WildBallSet;
    std::vector<JsonFreeBallSet> FreeBallSet;
};

// A game's recorded extra-ball multipliers, slot 0 first.
struct JsonMultiplier {
    int32_t MultiplierSetID = -1;
    std::vector<uint32_t> Multipliers;
};

struct DataIndex {
    int32_t Index = 0;
};

}  // namespace BingoMath::EmulatorProvider
