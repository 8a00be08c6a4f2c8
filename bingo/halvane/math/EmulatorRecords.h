#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace MathDLL_QLV005::EmulatorProvider {

// The replay files' records. Sets are shared by id between plays.
struct JsonCardNumberSet {
    int32_t CardNumberID = -1;
    std::vector<uint32_t> CardNumbers;  // 60: card i at 15 x i
};
struct JsonNormalBallSet {
    int32_t NormalBallSetID = -1;
    std::vector<int32_t> NormalBalls;  // the 30 dealt balls in dealing order
};
struct JsonExtraBallSet {
    int32_t ExtraBallSetID = -1;
    std::vector<int32_t> ExtraBalls;  // entry n for the (n + 1)th extra ball
};
struct JsonWildBallSet {
    int32_t WildBallSetID = -1;
    std::vector<bool> WildBalls;  // 10: the (n + 1)th extra ball is a wild offer
};
struct JsonFreeBallSet {
    int32_t FreeBallSetID = -1;
    std::vector<bool> FreeBalls;  // 10: the (n + 1)th extra ball is free
};
// One level of a recorded battle: its draw-lots setting (1 to 3), the scores opened before the
// bet, and whether the card goes up a level.
struct JsonBonusLevelSet {
    int32_t DrawLotSettingID = 0;
    std::vector<int32_t> Socres;
    bool IsLevelUp = false;
};
struct JsonBonusDataSet {
    int32_t BonusDataSetID = -1;
    std::vector<JsonBonusLevelSet> BonusDatas;  // level 0 first
};

// One play: the sets it is played with.
struct JsonEmulatorData {
    int32_t CardNumberSetID = -1;
    int32_t NormalBallSetID = -1;
    int32_t ExtraBallSetID = -1;
    int32_t WildBallSetID = -1;
    int32_t FreeBallSetID = -1;
    // Card id to battle set id, in file order.
    std::vector<std::pair<int32_t, int32_t>> BonusDataSetIDs;
};

struct Data {
    bool IsLoop = false;
    int32_t GroupRatio = 0;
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

}  // namespace MathDLL_QLV005::EmulatorProvider
