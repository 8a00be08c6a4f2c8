#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace MathDLL_QLV003::EmulatorProvider {

// The replay files' records. Sets are shared by id between rounds.
struct JsonCardNumberSet {
    int32_t CardNumberID = -1;
    std::vector<uint32_t> CardNumbers;  // 60: cards 0 to 3, 15 cells each
};
struct JsonNormalBallSet {
    int32_t NormalBallSetID = -1;
    std::vector<int32_t> NormalBalls;  // the 30 balls of the play in drawing order
};
struct JsonExtraBallSet {
    int32_t ExtraBallSetID = -1;
    std::vector<int32_t> ExtraBalls;  // the 12 extra balls in drawing order
};
struct JsonWildBallSet {
    int32_t WildBallSetID = -1;
    std::vector<bool> WildBalls;  // extra ball k is a wild ball
};
struct JsonFreeBallSet {
    int32_t FreeBallSetID = -1;
    std::vector<bool> FreeBalls;  // extra ball k is free
};
struct JsonBonusDataSet {
    int32_t BonusDataSetID = -1;
    std::vector<int32_t> BonusDatas;  // the 240 balls of one card's bonus game
};

// One round: the sets it is played with.
struct JsonEmulatorData {
    int32_t CardNumberSetID = -1;
    int32_t NormalBallSetID = -1;
    int32_t ExtraBallSetID = -1;
    int32_t WildBallSetID = -1;
    int32_t FreeBallSetID = -1;
    // Card id to bonus-ball set id, in file order.
    std::vector<std::pair<int32_t, int32_t>> BonusDataSetIDs;
};

struct Data {
    bool IsLoop = false;
    std::vector<JsonEmulatorData> EmulatorDatas;
    std::vector<JsonCardNumberSet> CardNumberSet;
    std::vector<JsonNormalBallSet> NormalBallSet;
    std::vector<JsonExtraBallSet> ExtraBallSet;
    std::vector<JsonWildBallSet> WildBallSet;
    std::vector<JsonFreeBallSet> FreeBallSet;
    std::vector<JsonBonusDataSet> BonusDataSet;
};

struct DataIndex {
    int32_t Index = 0;
};

}  // namespace MathDLL_QLV003::EmulatorProvider
