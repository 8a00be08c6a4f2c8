/*
 * Describes a spin reply from the entity down to single line and ways wins. SpinResponseEntity
 * holds a SpinResult, which holds the base game's result and, when there are any, the free game's
 * rounds. Free and link rounds share OneRoundResult and each add one raw JSON member, whose shape
 * is left to the reader. Nearly every level is optional, so code walking down has to check each
 * step, as ReplyRecordCache::FreeRounds does before it reads the rounds. The TEXT_RECORD list
 * after each struct names its mapped members and has to change along with it.
 */
#pragma once

#include "net/DataStruct/JsonValue.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/RecordMembers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Protocol {

struct RoundInfo {
    int32_t roundNumber = 0;
    int32_t totalRound = 0;
    int32_t addRound = 0;
};
TEXT_RECORD(RoundInfo, roundNumber, totalRound, addRound)

struct DisplayInfo {
    // Absence is possible at three depths: the list, a row and a single string. The spelling of
    // the name is part of the record, since the mapping below takes the member by it.
    std::optional<std::vector<std::optional<std::vector<std::optional<std::string>>>>> displayMetod;
    std::optional<std::string> bigWinType;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> dampInfo;
    // Counting from 1 means that stop 1 is index 0 of the strip and stop 20 is index 19; subtract
    // one before indexing.
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> rngInfo;  // stop positions per reel, counted from 1
};
TEXT_RECORD(DisplayInfo, displayMetod, bigWinType, dampInfo, rngInfo)

struct DisplayLogicInfo {
    bool maxTriggerCountFlag = false;
    int64_t beforeAccumulateWinWithoutBaseGameWin = 0;
    int64_t afterAccumulateWinWithoutBaseGameWin = 0;
    int64_t beforeAccumulateWinWithBaseGameWin = 0;
    int64_t afterAccumulateWinWithBaseGameWin = 0;
};
TEXT_RECORD(DisplayLogicInfo, maxTriggerCountFlag, beforeAccumulateWinWithoutBaseGameWin,
            afterAccumulateWinWithoutBaseGameWin, beforeAccumulateWinWithBaseGameWin, afterAccumulateWinWithBaseGameWin)

struct LinkDisplayInfo {
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> screenLabel;
    int32_t tableIdx = 0;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> dampInfo;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> rngInfo;
};
TEXT_RECORD(LinkDisplayInfo, screenLabel, tableIdx, dampInfo, rngInfo)

struct LineResult {
    int32_t lineID = 0;
    // Each win comes with its own symbol, way and odds, once under the suffix _LR and once under
    // _RL, so one entry can carry two separate wins for the same lineID.
    int64_t lineWin_LR = 0;
    int32_t hitSymbol_LR = 0;
    int32_t hitWay_LR = 0;
    int32_t hitOdds_LR = 0;
    int64_t lineWin_RL = 0;
    int32_t hitSymbol_RL = 0;
    int32_t hitWay_RL = 0;
    int32_t hitOdds_RL = 0;
};
TEXT_RECORD(LineResult, lineID, lineWin_LR, hitSymbol_LR, hitWay_LR, hitOdds_LR, lineWin_RL, hitSymbol_RL, hitWay_RL,
            hitOdds_RL)

struct LineGameResult {
    int64_t playerWin = 0;
    std::optional<std::vector<LineResult>> lineResult;
};
TEXT_RECORD(LineGameResult, playerWin, lineResult)

struct WaysResult {
    int32_t symbolID = 0;
    int32_t hitNumber = 0;
    int32_t count = 0;
    int32_t hitOdds = 0;
    int64_t symbolWin = 0;
    // The innermost std::vector<bool> packs its flags and hands out proxies, so a bool& cannot
    // bind to an element; read the flags by value. Each inner list may also be absent.
    std::optional<std::vector<std::optional<std::vector<bool>>>> screenHitData;
};
TEXT_RECORD(WaysResult, symbolID, hitNumber, count, hitOdds, symbolWin, screenHitData)

struct WayGameResult {
    int64_t playerWin = 0;
    std::optional<std::vector<WaysResult>> waysResult;
};
TEXT_RECORD(WayGameResult, playerWin, waysResult)

struct SpecialFeatureResult {
    std::optional<std::string> specialHitInfo;  // a SpecialHitInfo value
    std::optional<std::vector<std::optional<std::string>>> specialOperations;
    std::optional<std::vector<std::optional<std::vector<bool>>>> specialScreenHitData;
    int64_t specialScreenWin = 0;
};
TEXT_RECORD(SpecialFeatureResult, specialHitInfo, specialOperations, specialScreenHitData, specialScreenWin)

struct BonusGameResult {};
// Without members, this type would hold nothing of a bonus game; SpinResult keeps its
// bonusGameResult as raw JSON instead.
TEXT_EMPTY_RECORD(BonusGameResult)

struct ExtendInfoForBaseGameResult {};
TEXT_EMPTY_RECORD(ExtendInfoForBaseGameResult)

struct ExtendInfoForFreeGameResult {};
// The rounds do not use this empty type: FreeGameOneRoundResult keeps its extend info as raw JSON,
// so that what a round carries is not lost.
TEXT_EMPTY_RECORD(ExtendInfoForFreeGameResult)

struct JPMiniGameResult {};
TEXT_EMPTY_RECORD(JPMiniGameResult)

struct BaseGameResult {
    int32_t usedTableIndex = 0;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> screenSymbol;
    int64_t baseGameTotalWin = 0;
    std::optional<LineGameResult> lineGameResult;
    std::optional<WayGameResult> waysGameResult;
    std::optional<std::vector<SpecialFeatureResult>> specialFeatureResult;
    std::optional<DisplayInfo> displayInfo;
    // Spelled with a small b, unlike the type ExtendInfoForBaseGameResult; the mapping uses the
    // member's spelling.
    lobbyrecord::JsonValue extendInfoForbaseGameResult;
};
TEXT_RECORD(BaseGameResult, usedTableIndex, screenSymbol, baseGameTotalWin, lineGameResult, waysGameResult,
            specialFeatureResult, displayInfo, extendInfoForbaseGameResult)

// The members every free or link round carries, ahead of its own extend info.
struct OneRoundResult {
    int64_t playerWin = 0;
    int32_t usedTableIndex = 0;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> screenSymbol;
    std::optional<LineGameResult> lineGameResult;
    std::optional<WayGameResult> waysGameResult;
    std::optional<std::vector<SpecialFeatureResult>> specialFeatureResult;
    std::optional<DisplayLogicInfo> displayLogicInfo;
    std::optional<RoundInfo> roundInfo;
    std::optional<DisplayInfo> displayInfo;
};
TEXT_RECORD(OneRoundResult, playerWin, usedTableIndex, screenSymbol, lineGameResult, waysGameResult,
            specialFeatureResult, displayLogicInfo, roundInfo, displayInfo)

struct FreeGameOneRoundResult : OneRoundResult {
    // ReplyRecordCache::FreeRounds passes this value to the game's own reader, once for each
    // round, and keeps what it returns.
    lobbyrecord::JsonValue extendInfoForFreeGameResult;
};
// Names the base as well, so only the member this struct adds is listed; one added to
// OneRoundResult belongs in that record's list and reaches both kinds of round.
TEXT_DERIVED_RECORD(FreeGameOneRoundResult, OneRoundResult, extendInfoForFreeGameResult)

struct FreeGameResult {
    int64_t freeGameTotalWin = 0;
    int32_t totalRound = 0;
    // FreeRounds goes by the size of this list, not by totalRound, and gives no entries when the
    // list is absent.
    std::optional<std::vector<FreeGameOneRoundResult>> freeGameOneRoundResult;
};
TEXT_RECORD(FreeGameResult, freeGameTotalWin, totalRound, freeGameOneRoundResult)

struct LinkGameOneRoundResult : OneRoundResult {
    lobbyrecord::JsonValue extendInfoForLinkGameResult;
};
TEXT_DERIVED_RECORD(LinkGameOneRoundResult, OneRoundResult, extendInfoForLinkGameResult)

struct LinkGameResult {
    int64_t linkGameTotalWin = 0;
    int32_t totalRound = 0;
    std::optional<std::vector<LinkGameOneRoundResult>> linkGameOneRoundResult;
};
TEXT_RECORD(LinkGameResult, linkGameTotalWin, totalRound, linkGameOneRoundResult)

struct SpinResult {
    int64_t playerTotalWin = 0;
    std::optional<BaseGameResult> baseGameResult;
    std::optional<FreeGameResult> freeGameResult;
    lobbyrecord::JsonValue bonusGameResult;
    // The record has no members, so all this can tell is whether it was present.
    std::optional<JPMiniGameResult> jPMiniGameResult;
};
TEXT_RECORD(SpinResult, playerTotalWin, baseGameResult, freeGameResult, bonusGameResult, jPMiniGameResult)

// "h5.spinResponse"; the lobby records inside are kept as their JSON.
struct SpinResponseEntity {
    // A reply can arrive without a result, so check this before reaching for the base or free
    // game.
    std::optional<SpinResult> spinResult;
    std::optional<std::string> gameSeq;
    int64_t credit = 0;
    int64_t beforeCredit = 0;
    lobbyrecord::JsonValue expInfo;
    // CheckGetItemCmd reads this as a TreasureDropData; null means that the spin dropped nothing.
    lobbyrecord::JsonValue treasureDropData;
    lobbyrecord::JsonValue buff;
    lobbyrecord::JsonValue useItemResult;
    int64_t creditAfterOtherBonus = 0;
    // A reply can hold further replies of its own type. That works because std::vector accepts a
    // type that is still incomplete here; a std::optional<SpinResponseEntity> member would not
    // compile.
    std::optional<std::vector<SpinResponseEntity>> extendRounds;
    int64_t allRoundBaseAndFreeGameTotalWin = 0;
    lobbyrecord::JsonValue taskChangeInfo;
};
TEXT_RECORD(SpinResponseEntity, spinResult, gameSeq, credit, beforeCredit, expInfo, treasureDropData, buff,
            useItemResult, creditAfterOtherBonus, extendRounds, allRoundBaseAndFreeGameTotalWin, taskChangeInfo)

}  // namespace Korvane::Protocol
