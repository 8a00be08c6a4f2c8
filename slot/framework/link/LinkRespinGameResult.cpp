/*
 * Turns JSON into the hold-and-spin record and the feature's setting, and refuses a record whose
 * lists do not fit its round count. Both Read methods go through ReadRecord, which turns a failed
 * parse or conversion into nullopt with a reason. The record then passes Check, after which its
 * grids and per-round lists can be indexed by round, reel and row. The setting gets no such check.
 * Check uses Concat to count entries per cell, however the inner arrays are split.
 */
#include "slot/framework/link/LinkRespinGameResult.h"

#include "core/extensions/CustomArrayExtension.h"
#include "net/DataStruct/RecordMapping.h"

#include <exception>

namespace Korvane::Slot {

namespace {

using Json = lobbyrecord::Json;

// An extend info is the record itself or its JSON text.
template <class Record>
std::optional<Record> ReadRecord(const Json& value, const char* what, std::string* error) {
    // Each refusal passes here, so `error` may be null and the reason starts with the record's
    // name, as in "hold-and-spin record: absent".
    const auto fail = [&](const std::string& why) -> std::optional<Record> {
        if (error) *error = std::string(what) + ": " + why;
        return std::nullopt;
    };
    try {
        if (value.is_string()) {
            // The last argument makes the parser return a discarded value instead of throwing,
            // which lets broken text have its own message.
            const Json parsed = Json::parse(value.get<std::string>(), nullptr, false);
            if (parsed.is_discarded()) return fail("the text is no JSON");
            if (!parsed.is_object()) return fail("the text is no JSON object");
            return parsed.get<Record>();
        }
        if (!value.is_object()) return fail(value.is_null() ? "absent" : "no JSON object");
        return value.get<Record>();
    } catch (const std::exception& e) {
        // An exception from the conversion to the record becomes an ordinary refusal and does not
        // reach the caller of Read.
        return fail(e.what());
    }
}

// Returns an empty string when the grid fits, otherwise the reason with the given name in front;
// the other checks keep the same convention.
std::string CheckGrid(const std::optional<LinkRespinGameResult::Grid>& grid, const std::string& name) {
    if (!grid) return name + " is absent";
    if (grid->size() != static_cast<size_t>(LinkRespinGameResult::kReels)) return name + " has no 5 reels";
    for (const auto& reel : *grid)
        if (reel.size() != static_cast<size_t>(LinkRespinGameResult::kRows)) return name + " has a reel without 3 rows";
    return {};
}

template <class List>
std::string CheckRounds(const std::optional<List>& list, const char* name, int32_t rounds) {
    if (!list) return std::string(name) + " is absent";
    // A longer list is accepted: for 3 rounds, 4 entries pass, while 2 give "lockScreen has 2
    // rounds of 3". `rounds` must not be negative, as the cast would make it a huge count; Check
    // refuses that first.
    if (list->size() < static_cast<size_t>(rounds))
        return std::string(name) + " has " + std::to_string(list->size()) + " rounds of " + std::to_string(rounds);
    return {};
}

}  // namespace

std::vector<int32_t> LinkRespinGameResult::Concat(const std::vector<std::vector<int32_t>>& lists) {
    return CustomArrayExtension::ToSingle(lists);
}

std::vector<int32_t> LinkRespinGameResult::Concat(
    const std::optional<std::vector<std::optional<std::vector<int32_t>>>>& lists) {
    std::vector<int32_t> all;
    if (!lists) return all;
    // Null inner lists are skipped, so [[1, 2], null, [3]] gives [1, 2, 3]. A gap therefore shows
    // only as a shorter result, which the size tests in Check notice.
    for (const auto& list : *lists)
        if (list) all.insert(all.end(), list->begin(), list->end());
    return all;
}

std::optional<LinkRespinGameResult> LinkRespinGameResult::Read(const Json& extendInfo, std::string* error) {
    std::optional<LinkRespinGameResult> record =
        ReadRecord<LinkRespinGameResult>(extendInfo, "hold-and-spin record", error);
    if (!record) return std::nullopt;
    if (const std::string why = record->Check(); !why.empty()) {
        if (error) *error = "hold-and-spin record: " + why;
        return std::nullopt;
    }
    return record;
}

std::string LinkRespinGameResult::Check() const {
    if (totalRespinRound < 0) return "totalRespinRound is below 0";
    // ForEachJackpotCell pairs codes with wins by index and stops at the shorter list, so a
    // mismatch would drop jackpots without a word. Both lists absent is fine.
    if (jpSymbolInRound.has_value() != jpWinInRound.has_value()) return "jpSymbolInRound and jpWinInRound come apart";
    if (jpSymbolInRound) {
        if (jpSymbolInRound->size() != jpWinInRound->size()) return "jpWinInRound has not the shape of jpSymbolInRound";
        for (size_t i = 0; i < jpSymbolInRound->size(); ++i)
            if ((*jpSymbolInRound)[i].size() != (*jpWinInRound)[i].size())
                return "jpWinInRound has not the shape of jpSymbolInRound";
    }
    // Either a lock screen or at least one round makes both initial grids required. With 0 rounds
    // and no initLockScreen they are not looked at.
    if (initLockScreen || totalRespinRound > 0)
        for (const std::string& why :
             {CheckGrid(initLockScreen, "initLockScreen"), CheckGrid(initScreenMultiple, "initScreenMultiple")})
            if (!why.empty()) return why;
    if (totalRespinRound == 0) return {};
    for (const std::string& why : {CheckRounds(lockScreen, "lockScreen", totalRespinRound),
                                   CheckRounds(screenMultiple, "screenMultiple", totalRespinRound),
                                   CheckRounds(respinResult, "respinResult", totalRespinRound),
                                   CheckRounds(respinWheelMutiple, "respinWheelMutiple", totalRespinRound)})
        if (!why.empty()) return why;
    // The round checks above have shown that the four lists exist and reach this far, so the loop
    // can dereference them and index by `at`.
    for (int32_t round = 0; round < totalRespinRound; ++round) {
        const auto at = static_cast<size_t>(round);
        const std::string which = "[" + std::to_string(round) + "]";
        for (const std::string& why : {CheckGrid((*lockScreen)[at], "lockScreen" + which),
                                       CheckGrid((*screenMultiple)[at], "screenMultiple" + which)})
            if (!why.empty()) return why;
        const Protocol::LinkDisplayInfo& shown = (*respinResult)[at];
        // Only the total counts: five inner lists of 3 and fifteen lists of 1 both give the 15
        // stops needed.
        if (Concat(shown.rngInfo).size() != static_cast<size_t>(kCells))
            return "respinResult" + which + ".rngInfo has no stop per cell";
        // screenLabel may hold null reels, which CheckGrid cannot take. Such a reel is copied as
        // an empty one and then fails the row test; an absent label is passed on as nullopt and
        // reported as absent.
        Grid label;
        if (shown.screenLabel)
            for (const auto& reel : *shown.screenLabel) label.push_back(reel.value_or(std::vector<int32_t>{}));
        if (const std::string why = CheckGrid(shown.screenLabel ? std::optional<Grid>(label) : std::nullopt,
                                              "respinResult" + which + ".screenLabel");
            !why.empty())
            return why;
        if (Concat((*respinWheelMutiple)[at]).size() != static_cast<size_t>(kCells))
            return "respinWheelMutiple" + which + " has no value start per cell";
    }
    return {};
}

// Only the conversion is tested here. The three strips stay optional, so a caller must expect a
// setting that was read but lacks one of them.
std::optional<LinkExtendGameSetting> LinkExtendGameSetting::Read(const Json& setting, std::string* error) {
    return ReadRecord<LinkExtendGameSetting>(setting, "hold-and-spin setting", error);
}

}  // namespace Korvane::Slot

namespace Korvane::Slot {

LOBBY_RECORD(LinkRespinGameResult, extendPlayerWin, extendGameFeature, baseWheelMutiple, respinWheelMutiple,
             totalRespinRound, jpSymbolInRound, jpWinInRound, initLockScreen, initScreenMultiple, lockScreen,
             screenMultiple, respinRound, respinResult, jpPoolInitValue, jpPoolCurrentValue)
LOBBY_RECORD(LinkExtendGameSetting, baseWheelMultipleOfC2, respinWheelMultipleOfC2C3, wheelData)
}  // namespace Korvane::Slot
