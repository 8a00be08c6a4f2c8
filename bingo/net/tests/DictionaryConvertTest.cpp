/*
 * Pins down the dictionary text codec in both directions, along with the byte-array form that
 * carries the same text. Most tests walk a table of cases and print the case's name or text on
 * failure. Together they fix an uneven contract: the writer has one exact output for each
 * dictionary, while the reader also takes looser text than the writer emits. Whatever either side
 * refuses must surface as std::invalid_argument.
 */
#include "bingo/net/BingoDictionaryConvert.h"
#include "bingo/net/DictionaryConvert.h"
#include "bingo/net/tests/NetTestSupport.h"
#include "engine/runtime/Array2D.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Any;
using engine::Array2D;

// Builds a grid from a flat list, filling cells in the grid's own iteration order. The list must
// hold at least rows x columns values, because the index is not checked against its size.
template <class T>
Array2D<T> Grid(size_t rows, size_t columns, std::vector<T> values) {
    Array2D<T> grid(rows, columns);
    size_t i = 0;
    for (auto& cell : grid) cell = values[i++];
    return grid;
}

TEST(DictionaryConvertTest, WritesTheDocumentedForms) {
    struct Case {
        const char* name;
        MessageDictionary dictionary;
        std::string text;
    };
    // Carets separate fields, a tab ends each entry and a grave accent ends each array element,
    // the last one included. So {3, 0, 12} under key 10 becomes the type name, the count 3, then
    // 3`0`12` and the tab. A grid writes two sizes, rows then columns, where an array writes one
    // count.
    const std::vector<Case> cases = {
        {"scalar", {{7, Any(int32_t{2})}}, "7^System.Int32^2\t"},
        {"array", {{10, Any(std::vector<int32_t>{3, 0, 12})}}, "10^System.Int32[]^3^3`0`12`\t"},
        {"empty array", {{10, Any(std::vector<int32_t>{})}}, "10^System.Int32[]^0^\t"},
        {"grid", {{31, Any(Grid<uint8_t>(2, 3, {1, 2, 3, 4, 5, 6}))}}, "31^System.Byte[,]^2^3^1`2`3`4`5`6`\t"},
        {"booleans",
         {{1, Any(true)}, {2, Any(std::vector<bool>{false, true})}},
         "1^System.Boolean^True\t2^System.Boolean[]^2^False`True`\t"},
        {"byte key and value", {{255, Any(uint8_t{200})}}, "255^System.Byte^200\t"},
        {"insertion order",
         {{9, Any(std::string("b"))}, {3, Any(int64_t{-1})}},
         "9^System.String^b\t3^System.Int64^-1\t"},
        {"empty", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DictionaryConvert::SerialString(c.dictionary), c.text) << c.name;
        // Reads the expected text, not the writer's output, so a mistake shared by writer and
        // reader cannot cancel itself out.
        EXPECT_TRUE(nettest::SameDictionary(DictionaryConvert::DeSerialString(c.text), c.dictionary)) << c.name;
    }
}

TEST(DictionaryConvertTest, EveryKindRoundTripsWithItsExtremes) {
    MessageDictionary all;
    // Keys follow the order of the put calls, starting at 0. A byte holds 256 of them; beyond that
    // the counter would wrap and repeat a key.
    uint8_t key = 0;
    auto put = [&](Any value) { all.Add(key++, std::move(value)); };
    put(std::numeric_limits<int32_t>::min());
    put(std::numeric_limits<int32_t>::max());
    put(uint8_t{0});
    put(uint8_t{255});
    put(uint32_t{0});
    put(std::numeric_limits<uint32_t>::max());
    put(std::numeric_limits<int64_t>::min());
    put(std::numeric_limits<int64_t>::max());
    put(uint64_t{0});
    put(std::numeric_limits<uint64_t>::max());
    put(std::string());
    // This is the twelfth put, so it lands on key 11, which the last check looks up. Adding or
    // removing a put above it means changing that number.
    put(std::string("héllo wörld 💰"));
    put(true);
    put(false);
    put(std::vector<int32_t>{std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max()});
    put(std::vector<uint8_t>{0, 255});
    put(std::vector<uint32_t>{std::numeric_limits<uint32_t>::max()});
    put(std::vector<int64_t>{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()});
    put(std::vector<uint64_t>{std::numeric_limits<uint64_t>::max()});
    put(std::vector<std::string>{"", "a b", "x"});
    put(std::vector<bool>{true, false, true});
    // With no elements to go by, only the type name in the text tells these empty arrays apart.
    put(std::vector<int32_t>{});
    put(std::vector<uint8_t>{});
    put(std::vector<uint32_t>{});
    put(std::vector<int64_t>{});
    put(std::vector<uint64_t>{});
    put(std::vector<std::string>{});
    put(std::vector<bool>{});
    put(Grid<uint8_t>(2, 2, {0, 1, 254, 255}));
    put(Grid<uint32_t>(1, 3, {0, 7, std::numeric_limits<uint32_t>::max()}));
    put(Grid<int64_t>(3, 1, {std::numeric_limits<int64_t>::min(), 0, std::numeric_limits<int64_t>::max()}));
    put(Array2D<uint8_t>());
    put(Array2D<uint32_t>());
    put(Array2D<int64_t>());

    std::vector<uint8_t> bytes = BingoDictionaryConvert::DictionaryToBytearray(all);
    MessageDictionary back = BingoDictionaryConvert::BytearrayToDictionary(bytes);
    EXPECT_TRUE(nettest::SameDictionary(back, all));
    EXPECT_EQ(back.At(11).As<std::string>(), "héllo wörld 💰");
}

TEST(DictionaryConvertTest, ReadsTheLenientForms) {
    struct Case {
        const char* text;
        Any expected;
    };
    // A boolean is true when its text contains "True" in exactly that case, so "IsTrueHere" passes
    // and "true" reads as false. A type name the reader does not support yields an empty string,
    // even for an array or grid. Empty entries from stray tabs are skipped.
    const std::vector<Case> cases = {
        {"1^System.Int32[]^5^4`9`\t", Any(std::vector<int32_t>{4, 9})},  // the count field is not consulted
        {"1^System.Boolean^IsTrueHere\t", Any(true)},
        {"1^System.Boolean^true\t", Any(false)},
        {"1^System.Boolean[]^2^xTrue`true`\t", Any(std::vector<bool>{true, false})},
        {"1^System.Double^1.5\t", Any(std::string())},
        {"1^System.Double[]^1^1.5`\t", Any(std::string())},
        {"1^System.Int16[,]^1^1^3`\t", Any(std::string())},
        {"1^System.Int32^ -42 \t", Any(int32_t{-42})},
        {"1^System.Byte[,]^1^2^7`8`9`\t", Any(Grid<uint8_t>(1, 2, {7, 8}))},  // extra pieces ignored
        {"\t\t1^System.String^\t", Any(std::string())},
    };
    for (const Case& c : cases) {
        MessageDictionary read = DictionaryConvert::DeSerialString(c.text);
        // Stops the test before the lookup of key 1 if the entry count is off.
        ASSERT_EQ(read.size(), 1u) << c.text;
        EXPECT_TRUE(nettest::SameValue(read.At(1), c.expected)) << c.text;
    }
}

TEST(DictionaryConvertTest, MalformedTextFailsAsAWhole) {
    // Too few grid elements fail (2 x 2 needs four, three are given), though surplus ones are
    // accepted. 2147483648 is one past the int32 maximum.
    const std::vector<const char*> cases = {
        "256^System.Int32^1\t",                  // key beyond a byte
        "x^System.Int32^1\t",                    // key not a number
        "1^System.Int32^abc\t",                  // value not a number
        "1^System.Int32^2147483648\t",           // beyond int32
        "1^System.Byte^256\t",                   // beyond a byte
        "1^System.UInt32^-1\t",                  // negative unsigned
        "1^System.Int64[]^2^1`x`\t",             // bad element
        "1^System.Byte[,]^300^1^1`\t",           // row count beyond a byte
        "1^System.Byte[,]^2^2^1`2`3`\t",         // fewer elements than rows x columns
        "1^System.Int32\t",                      // too few fields
        "1\t",                                   // too few fields
        "1^System.Int32^1\t1^System.Int32^2\t",  // repeated key
        "2^System.Int32^1\tbad\t",               // a good entry does not survive a bad one
    };
    for (const char* text : cases) {
        // Numbers out of range must raise the same exception type as text that is no number at
        // all.
        EXPECT_THROW(DictionaryConvert::DeSerialString(text), std::invalid_argument) << text;
    }
}

TEST(DictionaryConvertTest, RefusesToWriteWhatWouldNotReadBack) {
    // Separators have no escape, so text holding one would be split in the wrong place when read.
    // An unsupported kind would come back as an empty string, and a dimension of 256 does not fit
    // the byte the reader allows.
    const std::vector<std::pair<const char*, MessageDictionary>> cases = {
        {"null value", {{1, Any()}}},
        {"unsupported kind", {{1, Any(1.5)}}},
        {"unsupported array kind", {{1, Any(std::vector<double>{1.0})}}},
        {"unsupported grid kind", {{1, Any(Array2D<int32_t>(1, 1))}}},
        {"tab in text", {{1, Any(std::string("a\tb"))}}},
        {"caret in text", {{1, Any(std::string("a^b"))}}},
        {"grave accent in text element", {{1, Any(std::vector<std::string>{"a`b"})}}},
        {"grid dimension above 255", {{1, Any(Array2D<uint8_t>(256, 1))}}},
    };
    for (const auto& [name, dictionary] : cases) {
        EXPECT_THROW(DictionaryConvert::SerialString(dictionary), std::invalid_argument) << name;
    }
    // A grave accent is fine in a scalar text.
    EXPECT_EQ(DictionaryConvert::SerialString({{1, Any(std::string("a`b"))}}), "1^System.String^a`b\t");
}

TEST(DictionaryConvertTest, MalformedUtf8BecomesReplacementCharacters) {
    // The byte FF never occurs in valid UTF-8. The literal is split because "b" is a hex digit and
    // would otherwise be taken into the escape.
    std::string text =
        "1^System.String^a\xFF"
        "b\t";
    MessageDictionary read = BingoDictionaryConvert::BytearrayToDictionary(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // The one bad byte becomes U+FFFD, three bytes in UTF-8, and its neighbours "a" and "b"
    // survive.
    EXPECT_EQ(read.At(1).As<std::string>(),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
