/*
 * These tests hold the direct text reader to the behaviour of the JSON tree: both read the same
 * text into a record, the record is written out again, and the two outputs must be equal. A
 * refusal becomes an empty optional, so accepting on one side and refusing on the other also shows
 * up as a difference. The inputs are full sample replies, followed by short texts with unusual or
 * broken syntax.
 */
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/tests/SampleReplies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Korvane::Protocol::SpinResponseEntity;
using Korvane::Protocol::SpinResult;

// The same record read through the JSON tree, as the mapping alone reads it.
template <class T>
std::optional<std::string> ViaTree(const std::string& text) {
    // Only JSON exceptions count as a refusal; anything else thrown escapes and fails the test.
    // Writing the record out again gives a comparable form without needing an equality operator on
    // the records.
    try {
        T record{};
        from_json(lobbyrecord::Json::parse(text), record);
        return Korvane::Protocol::ToJsonText(record);
    } catch (const lobbyrecord::Json::exception&) {
        return std::nullopt;
    }
}
template <class T>
std::optional<std::string> ViaText(const std::string& text) {
    try {
        return Korvane::Protocol::ToJsonText(recordtext::ReadText<T>(text));
    } catch (const lobbyrecord::Json::exception&) {
        return std::nullopt;
    }
}

TEST(RecordTextTest, RepliesOfTheSampleTitleReadAsThroughTheTree) {
    using slottest::sample::Find;
    // One plain winning spin and one spin with retriggers, so that replies both without and with
    // free rounds are read.
    const std::string replies[] = {
        Find([](const slotmath::SpinOutcome& o) { return !o.triggered && !o.base.lineWins.empty(); }).text,
        Find(slottest::sample::Retriggers, 1).text,
    };
    for (const std::string& text : replies) {
        const auto tree = ViaTree<SpinResponseEntity>(text);
        // Without this check two refusals would compare as equal and the test would pass without
        // reading anything.
        ASSERT_TRUE(tree);
        EXPECT_EQ(ViaText<SpinResponseEntity>(text), tree);
        // The general entry point for reading a record has to give the same result as the reader
        // called directly.
        const auto reply = Korvane::Protocol::FromJsonText<SpinResponseEntity>(text);
        EXPECT_EQ(Korvane::Protocol::ToJsonText(reply), *tree);
    }
}

TEST(RecordTextTest, OddAndBrokenTextReadsAsThroughTheTree) {
    // The accepted texts come first. They include unknown members that have to be skipped whole,
    // brackets inside strings, an escaped key that decodes to playerTotalWin, a repeated key, and
    // the largest 64-bit number. Among the refused ones, that number plus one and 3000000000 test
    // the upper limits of the 64-bit and 32-bit fields.
    const std::string texts[] = {
        R"({})",
        " \n\t{ \"playerTotalWin\" : 5 , \"baseGameResult\" : null }\r\n",
        R"({"playerTotalWin": 1e3, "extra": {"deep": [1, [2, {"x": "]}"}]], "s": "a\"b"}, "bonusGameResult": {"k": [true, null]}})",
        R"({"playerTotalWin": -0, "jPMiniGameResult": {"ignored": 1}})",
        R"({"baseGameResult": {"usedTableIndex": 2, "screenSymbol": [[1, 2], null, []], "displayInfo": {"bigWinType": "caf\u00e9 \ud83c\udfb0", "displayMetod": [["a", null]]}}})",
        R"({"baseGameResult": {"specialFeatureResult": [{"specialHitInfo": "freeGame_01", "specialScreenHitData": [[true, false]]}]}})",
        R"({"playerTotalWin": 9223372036854775807})",
        R"({"pl\u0061yerTotalWin": 7})",
        R"({"playerTotalWin": 1, "playerTotalWin": 2})",
        // Each of these is refused both ways.
        R"({"playerTotalWin": 1.5})",
        R"({"playerTotalWin": 9223372036854775808})",
        R"({"playerTotalWin": "5"})",
        R"({"playerTotalWin": 01})",
        R"({"playerTotalWin": 1.})",
        R"({"playerTotalWin": tru})",
        R"({"playerTotalWin": 5)",
        R"({"playerTotalWin": 5} x)",
        R"({"baseGameResult": 3})",
        R"({"baseGameResult": {"usedTableIndex": 3000000000}})",
        R"({"baseGameResult": {"screenSymbol": [[1, 2,]]}})",
        R"({"extra": [1, 2})",
        R"({"extra": {"a": }})",
        R"({"extra": "unterminated})",
        R"({playerTotalWin: 1})",
        R"([])",
        "",
        R"({"baseGameResult": {"displayInfo": {"bigWinType": "\x"}}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Equal means the same record text, or a refusal by both.
        EXPECT_EQ(ViaText<SpinResult>(text), ViaTree<SpinResult>(text));
    }
    std::string deep = R"({"extendRounds": )";
    // Each pass opens an array and an object, so with the outermost object the text opens 801
    // levels. The reader must give up with a JSON exception, since ViaText turns nothing else into
    // an empty result.
    for (int i = 0; i < 400; ++i) deep += R"([{"extendRounds": )";
    EXPECT_FALSE(ViaText<SpinResponseEntity>(deep + "null")) << "nesting beyond any reply is refused, not recursed";
}

}  // namespace
