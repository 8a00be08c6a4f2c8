/*
 * Pins down the behaviour of Json: lenient parsing, number and text conversion, writing, and
 * editing of trees that may be parsed or built in code. A Json is a handle on a shared node, so an
 * edit through one copy shows through the others, and a member taken from a parsed tree stays
 * usable after the tree is dropped. Comparing two handles asks whether they are the same node, not
 * whether their values match. Many tests run a table of inputs and compare exact text, since the
 * lenient rules differ in small details. The later ones use sizes, key lengths and depths chosen
 * to cross limits in how parsed members are stored.
 */
#include "net/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Format = Json::FormatType;

// Parses and writes back in the default format, so a table row can show in one text both how the
// input was understood and how it is written.
std::string Tight(std::string_view text) { return Json::Parse(text).ToString(); }

TEST(JsonParse, LenientTextGivesTheExpectedTree) {
    // Here written is the whole output text. It also reveals the node kind: bare digits came from
    // a token, quoted ones from a text.
    struct Case {
        std::string text, written;
    };
    // Some rows look alike but differ. "[1,]" ends with an added null, while "[1, ]" with a blank
    // does not, and an object just drops its trailing comma. A repeated key keeps its first place
    // and takes the last value. In quotes \x gives x, but in a bare token the backslash and the
    // next character both vanish, so a\xb becomes ab. Half of a surrogate pair becomes U+FFFD.
    const Case cases[] = {
        {"[1,,3]", "[1,null,3]"},
        {"[,1]", "[null,1]"},
        {"[1,]", "[1,null]"},
        {"[1, ]", "[1]"},
        {"[]", "[]"},
        {"[[]   ]", "[[]]"},
        {"{\"a\":1,}", "{\"a\":1}"},
        {"{a:1}", "{\"a\":1}"},
        {"{'a':'b'}", "{\"a\":\"b\"}"},
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        {"{}", "null"},
        {"[true,false,null,True]", "[1,0,null,True]"},
        {"1.50", "1.50"},
        {"-0x1A", "-0x1A"},
        {"[\"x\"] and more", "[\"x\"]"},
        {"[\"\\u0041\\x\"]", "[\"Ax\"]"},
        {"[\"a\nb\r\"]", "[\"ab\"]"},
        {"[a\\xb]", "[ab]"},
        {"['say \"hi\"', \"it's\"]", "[\"say \\\"hi\\\"\",\"it's\"]"},
        {"[\"\\uD83D\\uDE39\", \"\\uD800x\"]", "[\"\xF0\x9F\x98\xB9\",\"\xEF\xBF\xBDx\"]"},
        {" {\"k\" : [1, {\"m\": 'v'}], \"e\": \"\"} ", "{\"k\":[1,{\"m\":\"v\"}],\"e\":\"\"}"},
        {"   ", "0"},
        // Texts and separators of every shape next to one another.
        {"[\"a\"b,\"c\"]", "[\"ab\",\"c\"]"},
        {"[1 2,3]", "[12,3]"},
        {"[\"a\" 'b',1]", "[\"ab\",1]"},
        {"[a\"b\",c]", "[\"ab\",c]"},
        {"[\"a\"[1],2]", "[[1],2]"},
        {"[[1] , [2],]", "[[1],[2],null]"},
        {"[ ]", "[]"},
        {"[true ,false,null ]", "[1,0,null]"},
        {"{\"a\":{\"b\":[]},}", "{\"a\":{\"b\":[]}}"},
        {"{\"k\" : \"v\" , \"w\":[1 , {\"m\":{}}]}", "{\"k\":\"v\",\"w\":[1,{\"m\":null}]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tight(c.text), c.written) << c.text;
}

TEST(JsonParse, DecodedTextsLeaveTheirNeighboursIntact) {
    // Keys and values that read differently from their text (escapes, joined runs, dropped
    // characters, missing elements) side by side with plain ones, each read after the whole parse.
    const Json tree =
        Json::Parse(R"({"k\u0031":"a\nb","k2":"\u0041\u0042",'k3':'x"y',k4:c\d,"k5" :"e","k6":[,"f\\g",],)"
                    R"("k\u00e9":"\uD83D\uDE39","k8":"h""i",'':'',"k9":["j\"",'\'k']})");
    const std::pair<std::string_view, std::string_view> members[] = {
        {"k1", "\"a\\u000Ab\""},
        {"k2", "\"AB\""},
        {"k3", "\"x\\\"y\""},
        {"k4", "c"},
        {"k5", "\"e\""},
        {"k6", "[null,\"f\\\\g\",null]"},
        {"k\xC3\xA9", "\"\xF0\x9F\x98\xB9\""},
        {"k8", "\"hi\""},
        {"", "\"\""},
        {"k9", "[\"j\\\"\",\"'k\"]"},
    };
    // Must stop the test on a mismatch, because the loop below indexes the table by position and
    // would run past its end.
    ASSERT_EQ(tree.Count(), static_cast<int32_t>(std::size(members)));
    int32_t position = 0;
    for (const JsonEntry& entry : tree) {
        SCOPED_TRACE(position);
        const auto& [key, written] = members[position++];
        EXPECT_EQ(entry.key, key);
        EXPECT_EQ(entry.value.ToString(), written);
        // The lookup by decoded key has to reach the same node the walk shows, not merely one with
        // an equal value.
        EXPECT_TRUE(tree[key] == entry.value);
    }
}

TEST(JsonParse, NodeKindsOfSpecialTexts) {
    // "{}" gives a node that exists but is neither object nor array. It has a count of zero, yet
    // walking it throws, unlike "[]".
    const Json empty = Json::Parse("{}");
    ASSERT_FALSE(empty == nullptr);
    EXPECT_FALSE(empty.IsObject());
    EXPECT_FALSE(empty.IsArray());
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_THROW(empty.begin(), Json::NotSupportedError);

    // A parsed null equals the absent node. The next cases show that an empty text and a missing
    // text both give a node that is present, the second without a string value.
    EXPECT_TRUE(Json::Parse("null") == nullptr);
    EXPECT_EQ(Json::Parse("").StringValue(), "");
    EXPECT_FALSE(Json::Parse("").ForceNumber());
    const Json none = Json::Parse(std::nullopt);
    ASSERT_FALSE(none == nullptr);
    EXPECT_EQ(none.StringValue(), std::nullopt);

    EXPECT_TRUE(std::holds_alternative<bool>(Json::Parse("true").Value()));
    // Only the lower-case word becomes a boolean value. "True" stays a bare token marked as a
    // number, and is still true when read as a boolean.
    const Json capital = Json::Parse("True");
    EXPECT_TRUE(capital.ForceNumber());
    EXPECT_TRUE(capital.BoolValue());

    const Json array = Json::Parse("[1,,3]");
    EXPECT_TRUE(array.IsArray());
    // An array with members also answers as an object, so code that tells the two apart has to ask
    // IsArray.
    EXPECT_TRUE(array.IsObject());
    EXPECT_EQ(array.Count(), 3);
    EXPECT_TRUE(array[1] == nullptr);
    // The empty slot is a real member whose value is null: its key exists although reading it
    // gives the absent node.
    EXPECT_TRUE(array.ContainsKey(1));
    EXPECT_EQ(array[2].IntValue(), 3);

    const Json brackets = Json::Parse("[]");
    EXPECT_TRUE(brackets.IsArray());
    // Without members the array mark stays but IsObject turns false. Keys still returns a list, an
    // empty one.
    EXPECT_FALSE(brackets.IsObject());
    EXPECT_EQ(brackets.Count(), 0);
    EXPECT_EQ(brackets.Keys()->size(), 0u);
}

TEST(JsonParse, MalformedTextFailsCleanly) {
    const std::string cases[] = {
        "[1",
        "{\"a\":",
        "{\"a\"",
        "[\"abc\\",
        "\"\\u12",
        "\"\\uZZZZ\"",
        "{[",
        "}",
        "[}",
        "{\"a\":}",
        "{\"a\":1",
        std::string(600, '['),
        std::string(Json::MaxDepth + 1, '{') + "}",
    };
    for (const std::string& text : cases) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << "accepted " << text.substr(0, 20);
        } catch (const Json::CastError& e) {
            EXPECT_EQ(e.what(), Json::JSON_STRING_CAST_JSON_WRONG);
            // The offset may equal the size, which means that reading stopped at the end of the
            // text.
            EXPECT_LE(e.Offset(), text.size());
        }
    }
    // Where reading stopped.
    const std::pair<std::string_view, size_t> stops[] = {{"[1}", 2}, {"[1,{\"a\":2}", 10}, {"{\"a\":1,,\"b\":2}", 13}};
    // "[1}" stops at 2, the wrong bracket. The second text is 10 characters long and stops at its
    // end, where the outer "]" is expected. The doubled comma in the third is noticed only at 13,
    // the closing brace, and not at the comma itself.
    for (const auto& [text, offset] : stops) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Json::CastError& e) {
            EXPECT_EQ(e.Offset(), offset) << text;
        }
    }
    // Deep but balanced nesting within the limit must parse and write back unchanged, so the
    // failures above are not a matter of 500 levels.
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    EXPECT_EQ(Json::Parse(deep).ToString(), deep);
}

TEST(JsonConvert, NumberTextToEachTarget) {
    // One expected value per target type. A conversion that does not fit gives zero and never
    // throws, so each row shows which targets accept the text.
    struct Case {
        std::string text;
        int32_t i;
        int64_t l;
        uint32_t u;
        uint64_t ul;
        double d;
        uint8_t b;
    };
    // Integers are not cut down: 1.50 gives 0 because it isn't whole, while 1.0 gives 1. The byte
    // column is stricter and gives 0 for 1.0 but 12 for " 12 ". A sign may trail, so "12-" is -12.
    // 2147483648 is one too many for int32_t and gives 0 there, but fits the wider types.
    // 9007199254740993 is 2^53 + 1, which a double can only hold as 9007199254740992.
    const Case cases[] = {
        {"1.50", 0, 0, 0, 0, 1.5, 0},
        {"0.1", 0, 0, 0, 0, 0.1, 0},
        {"-12345.67", 0, 0, 0, 0, -12345.67, 0},
        {"9007199254740993", 0, 9007199254740993LL, 0, 9007199254740993u, 9007199254740992.0, 0},
        {"1.0", 1, 1, 1, 1, 1.0, 0},
        {"-0x1A", 0, 0, 0, 0, 0.0, 0},
        {"1e3", 1000, 1000, 1000, 1000, 1000.0, 0},
        {"1.5E+1", 15, 15, 15, 15, 15.0, 0},
        {"-2.5e-1", 0, 0, 0, 0, -0.25, 0},
        {"1,000", 1000, 1000, 1000, 1000, 1000.0, 0},
        {" 12 ", 12, 12, 12, 12, 12.0, 12},
        {"12-", -12, -12, 0, 0, -12.0, 0},
        {"-0", 0, 0, 0, 0, 0.0, 0},
        {"2147483648", 0, 2147483648LL, 2147483648u, 2147483648u, 2147483648.0, 0},
        {"-9223372036854775808", 0, std::numeric_limits<int64_t>::min(), 0, 0, -9223372036854775808.0, 0},
        {"18446744073709551615", 0, 0, 0, std::numeric_limits<uint64_t>::max(), 18446744073709551615.0, 0},
        {"255", 255, 255, 255, 255, 255.0, 255},
        {"256", 256, 256, 256, 256, 256.0, 0},
        {"1e400", 0, 0, 0, 0, 0.0, 0},
        {"0e999999999999", 0, 0, 0, 0, 0.0, 0},
        {"1e", 0, 0, 0, 0, 0.0, 0},
        {"abc", 0, 0, 0, 0, 0.0, 0},
        {"", 0, 0, 0, 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        Json n(c.text);
        // A node built from a string is a quoted text by default. The mark makes it the same kind
        // of value as a bare token from the parser.
        n.SetForceNumber(true);
        EXPECT_EQ(n.IntValue(), c.i) << c.text;
        EXPECT_EQ(n.LongValue(), c.l) << c.text;
        EXPECT_EQ(n.UIntValue(), c.u) << c.text;
        EXPECT_EQ(n.ULongValue(), c.ul) << c.text;
        EXPECT_EQ(n.DoubleValue(), c.d) << c.text;
        // The expected float is the double rounded once. The cast gives the test one source for
        // both columns.
        EXPECT_EQ(n.FloatValue(), static_cast<float>(c.d)) << c.text;
        EXPECT_EQ(n.ByteValue(), c.b) << c.text;
    }
    // Zero and negative zero compare equal, so only the sign bit shows that the minus is dropped
    // on reading.
    EXPECT_FALSE(std::signbit(Json::Parse("[-0.0]")[0].DoubleValue()));
}

// A parsed number, whether its slot keeps its digits (short plain forms) or only its text, reads
// as the same text held by a node built in code, and writes out as its text.
TEST(JsonConvert, ParsedNumbersReadAsTheirText) {
    // Includes neighbours around 2^26, such as 67108863 and 67108864, and the same digits with a
    // point in 6710886.3 and 6710886.4. Others are odd but allowed texts, such as "00", "5." and a
    // lone "-".
    const char* const texts[] = {
        "0",          "-0",         "7",         "-7",        "0.5",       "-0.05",      "12.50",
        "99999.99",   "1234567.8",  "67108863",  "67108864",  "-67108863", "0.1234567",  "0.12345678",
        "-0.0",       "3.0",        "00",        "01.5",      "5.",        ".5",         "-",
        "1e5",        "1.5e3",      "255",       "256",       "-1",        "2147483647", "123456789",
        "1234567890", "4294967296", "0.0000001", "6710886.3", "6710886.4", "-9.9999999", "1.2.3",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Neighbours on both sides, so a text read from the wrong place shows.
        const Json tree = Json::Parse(std::string("[1,") + text + ",\"x\"]");
        const Json parsed = tree[1];
        // The reference value goes through the same conversions from a plain string, so the test
        // needs no expected column.
        Json built{std::string(text)};
        built.SetForceNumber(true);
        EXPECT_TRUE(parsed.ForceNumber());
        EXPECT_EQ(parsed.StringValue(), text);
        EXPECT_EQ(tree.ToString(), std::string("[1,") + text + ",\"x\"]");
        EXPECT_EQ(parsed.IntValue(), built.IntValue());
        EXPECT_EQ(parsed.LongValue(), built.LongValue());
        EXPECT_EQ(parsed.UIntValue(), built.UIntValue());
        EXPECT_EQ(parsed.ULongValue(), built.ULongValue());
        EXPECT_EQ(parsed.ByteValue(), built.ByteValue());
        EXPECT_EQ(parsed.FloatValue(), built.FloatValue());
        EXPECT_EQ(parsed.DoubleValue(), built.DoubleValue());
        // EXPECT_EQ on the doubles can't tell 0.0 from -0.0, hence the separate check for texts
        // like "-0.0".
        EXPECT_EQ(std::signbit(parsed.DoubleValue()), std::signbit(built.DoubleValue()));
        EXPECT_EQ(parsed.ExactIntValue(), built.ExactIntValue());
        EXPECT_EQ(parsed.ExactLongValue(), built.ExactLongValue());
        EXPECT_EQ(parsed.BoolValue(), built.BoolValue());
        // The raw value of a parsed number is its text, so "00" and "12.50" are not normalised.
        EXPECT_EQ(std::get<std::string>(parsed.Value()), text);
        // An edit keeps the text.
        Json edited = Json::Parse(std::string("[") + text + "]");
        // Adding a member changes how the parsed array is held. The element next to it must still
        // write its original text and not a number formatted anew.
        edited.AddItem(2);
        EXPECT_EQ(edited.ToString(), std::string("[") + text + ",2]");
    }
    // The loop above only compares two ways of reading with each other. These fixed values catch
    // an error that both would share.
    EXPECT_EQ(Json::Parse("[12.5]")[0].DoubleValue(), 12.5);
    EXPECT_EQ(Json::Parse("[-99999.99]")[0].DoubleValue(), -99999.99);
    EXPECT_EQ(Json::Parse("[0.1234567]")[0].DoubleValue(), 0.1234567);
}

TEST(JsonConvert, ExactIntegersOnlyForWholeNumbersInRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> i;
        std::optional<int64_t> l;
    };
    // A quoted "8" counts as a whole number, but true does not, although IntValue reads a true
    // node as 1. 4294967297 is 2^32 + 1: cut to 32 bits it would be 1, so the int32_t column has
    // to be empty.
    const Case cases[] = {
        {"7", 7, 7},
        {"-7", -7, -7},
        {"7.0", 7, 7},
        {"\"8\"", 8, 8},
        {"2147483647", 2147483647, 2147483647},
        {"4294967297", std::nullopt, 4294967297},
        {"9223372036854775807", std::nullopt, std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e30", std::nullopt, std::nullopt},
        {"\"x\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt},
        {"{\"a\":1}", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const Json node = Json::Parse(c.text);
        EXPECT_EQ(node.ExactIntValue(), c.i) << c.text;
        EXPECT_EQ(node.ExactLongValue(), c.l) << c.text;
        if (c.i) {
            EXPECT_EQ(node.IntValue(), *c.i) << c.text;  // agrees with the lenient reading
        }
    }
    // Numbers set from code follow the same rule as parsed ones: 2.0 is whole, 2.5 is not, and
    // 2^40 is whole but out of range for int32_t.
    EXPECT_EQ(Json(uint64_t{5}).ExactIntValue(), 5);
    EXPECT_EQ(Json(2.0).ExactLongValue(), 2);
    EXPECT_EQ(Json(2.5f).ExactLongValue(), std::nullopt);
    EXPECT_EQ(Json(int64_t{1} << 40).ExactIntValue(), std::nullopt);
}

TEST(JsonConvert, BoolAndTextRules) {
    struct Case {
        Json node;
        bool value;
    };
    // For texts, only the empty text, "0" and the word false in any case tested here read as
    // false. "0.0" and "no" are true. An array is judged by having members, not by what they hold:
    // "[0]" is true.
    const Case cases[] = {
        {Json(), false},        {Json::New(), false}, {Json(""), false},          {Json("0"), false},
        {Json("FALSE"), false}, {Json("no"), true},   {Json("0.0"), true},        {Json(0), false},
        {Json(2.5), true},      {Json(true), true},   {Json::Parse("[]"), false}, {Json::Parse("[0]"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.node.BoolValue(), c.value) << Json::Stringify(c.node, Format::Tight);

    EXPECT_EQ(Json(true).StringValue(), "True");
    EXPECT_EQ(Json(true).IntValue(), 1);
    EXPECT_EQ(Json(1.5).StringValue(), "1.5");
    // A float is formatted as a float. Widened to double first, 0.1f would show digits that were
    // never meant.
    EXPECT_EQ(Json(0.1f).StringValue(), "0.1");
    // The exponent form begins at large and small sizes: 0.0001 is still plain, 0.00001 becomes
    // 1E-05, and the exponent has at least two digits.
    EXPECT_EQ(Json(1e16).StringValue(), "1E+16");
    EXPECT_EQ(Json(0.00001).StringValue(), "1E-05");
    EXPECT_EQ(Json(0.0001).StringValue(), "0.0001");
    // A double keeps 15 significant digits in its text, so 123456789012345678 ends in ...346E+17
    // and does not read back as the same number.
    EXPECT_EQ(Json(123456789012345678.0).StringValue(), "1.23456789012346E+17");
    EXPECT_EQ(Json(-1234.5f).StringValue(), "-1234.5");
    // Beyond the range of int64_t the result is 0. It neither wraps nor stops at the largest
    // value.
    EXPECT_EQ(Json(1e20).LongValue(), 0);
    EXPECT_EQ(Json(1e15).LongValue(), 1000000000000000);
    EXPECT_EQ(Json(uint8_t{7}).IntValue(), 7);
    EXPECT_EQ(Json::Parse("{\"a\":[1]}").StringValue(), "{\"a\":[1]}");
    EXPECT_EQ(Json().StringValue(), std::nullopt);

    const Json array = Json::Parse("[1,\"x\",,4]");
    // A list of integers can't show a gap, so the text "x" and the empty slot both become 0. The
    // string list below keeps the gap as an empty optional.
    EXPECT_EQ(array.ToIntArray(), (std::vector<int32_t>{1, 0, 0, 4}));
    EXPECT_EQ(array.ToStringArray(), (std::vector<std::optional<std::string>>{"1", "x", std::nullopt, "4"}));
}

// StringView gives StringValue's text for every kind of value, in place where the value holds it.
TEST(JsonConvert, StringViewReadsWhatStringValueGives) {
    const Json parsed = Json::Parse(R"({"t":"a\"b","n":-1.50,"y":true,"f":false,"z":null,"o":{"k":[1]},"e":""})");
    Json edited = Json::Parse(R"({"t":"old"})");
    // Replaces a parsed member by one made in code, so the table also covers a built value inside
    // a parsed tree.
    edited.Set("t", Json("new"));
    struct Case {
        const char* name;
        Json node;
        // Objects, arrays and built doubles have no stored text and must be formed in the scratch.
        // The others can point at text that already exists.
        bool inPlace;  // the text is not written into the scratch
    };
    const Case cases[] = {
        {"parsed text", parsed["t"], true},       {"parsed number", parsed["n"], true},
        {"parsed true", parsed["y"], true},       {"parsed false", parsed["f"], true},
        {"parsed empty text", parsed["e"], true}, {"parsed null", parsed["z"], true},
        {"absent", parsed["missing"], true},      {"parsed object", parsed["o"], false},
        {"built text", Json("x y"), true},        {"built double", Json(1e16), false},
        {"built bool", Json(false), true},        {"built array", Json::Parse("[1,2]"), false},
        {"edited member", edited["t"], true},
    };
    for (const Case& c : cases) {
        // The starting text acts as a marker: if it is still there after the call, nothing was
        // written into the scratch.
        std::string scratch = "untouched";
        const std::optional<std::string_view> view = c.node.StringView(scratch);
        const std::optional<std::string> value = c.node.StringValue();
        // Both forms have to agree on whether there is a text at all. Only then may the views be
        // dereferenced.
        ASSERT_EQ(view.has_value(), value.has_value()) << c.name;
        if (!view) continue;
        EXPECT_EQ(*view, *value) << c.name;
        EXPECT_EQ(scratch == "untouched", c.inPlace) << c.name;
    }
    // A walk's members read in place too, each into the same scratch.
    std::string scratch;
    std::string joined;
    for (const JsonEntry& entry : parsed) {
        // The view is used up before the next step, because a later member may overwrite the
        // scratch it points into.
        if (const std::optional<std::string_view> text = entry.value.StringView(scratch)) joined += *text;
        joined += '|';
    }
    // The null member and the empty text both add nothing but their bar. That accounts for the
    // doubled bars after False and at the end.
    EXPECT_EQ(joined, R"(a"b|-1.50|True|False||{"k":[1]}||)");
}

TEST(JsonConvert, UnsupportedTargetsAndDates) {
    const Json n(5);
    struct Case {
        std::function<void()> convert;
        std::string message;
    };
    // These targets compile but are refused when called, so the check is on the message and not on
    // the type. The lambdas hold n by reference and must not outlive it.
    const Case cases[] = {
        {[&] { n.To<char16_t>(); }, "Json to Char is not implemented"},
        {[&] { n.To<int16_t>(); }, "Json to Short is not implemented"},
        {[&] { n.To<int8_t>(); }, "Json to SByte is not implemented"},
        {[&] { n.To<uint16_t>(); }, "Json to ushort is not implemented"},
    };
    for (const Case& c : cases) {
        try {
            c.convert();
            ADD_FAILURE() << c.message;
        } catch (const Json::NotSupportedError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(n.To<int64_t>(), 5);
    EXPECT_EQ(n.To<std::string>(), "5");

    using namespace std::chrono;
    // Built from local days, so the test compares wall-clock fields without any time zone shift.
    const Json::DateTime expected =
        local_days(year(2026) / 1 / 5) + hours(7) + minutes(8) + seconds(9) + milliseconds(10);
    // Two-digit years are completed: 26 becomes 2026 and 99 becomes 1999. The other fields may
    // have one digit, but the fraction is always three digits long in the accepted texts.
    EXPECT_EQ(Json("26/1/5 7:8:9.010").ToDateTime(), expected);
    EXPECT_EQ(Json("2026/01/05 07:08:09.010").ToDateTime(), expected);
    EXPECT_EQ(Json("99/1/1 0:0:0.000").ToDateTime(), Json::DateTime(local_days(year(1999) / 1 / 1)));
    EXPECT_EQ(Json::FormatDateTime(expected), "2026/1/5 7:8:9.010");
    // Months, days and hours are written without padding, the year with four digits and the
    // milliseconds with three. The next check shows that this form reads back.
    EXPECT_EQ(Json::FormatDateTime(Json::MinDateTime()), "0001/1/1 0:0:0.000");
    EXPECT_EQ(Json(Json::FormatDateTime(Json::MinDateTime())).ToDateTime(), Json::MinDateTime());
    // Each text breaks one rule: a day that does not exist, a two-digit fraction, hour 24, the
    // wrong separator, and no text. All give the smallest date instead of an exception.
    for (const char* bad : {"2026/2/30 0:0:0.000", "26/1/5 7:8:9.01", "26/1/5 24:0:0.000", "26-1-5 7:8:9.010", ""}) {
        EXPECT_EQ(Json(bad).ToDateTime(), Json::MinDateTime()) << bad;
    }
    EXPECT_EQ(Json().ToDateTime(), Json::MinDateTime());
}

TEST(JsonWrite, ScalarsAndFlags) {
    Json array = Json::New();
    array.AddItem(true);
    array.AddItem(5);
    // Unsigned values are written in quotes, signed ones are not: 5u gives "5" and 5 gives 5. A
    // reader of the text sees the former as a string.
    array.AddItem(5u);
    array.AddItem("a\"b\\c");
    array.AddItem(uint64_t{7});
    array.AddItem(int64_t{-7});
    array.AddItem(2.5);
    EXPECT_EQ(array.ToString(), "[1,5,\"5\",\"a\\\"b\\\\c\",\"7\",-7,2.5]");
    EXPECT_EQ(array.ToString(Format::Tight | Format::Escape), array.ToString());

    Json simplified = Json::New();
    simplified.AddItem(Json());
    simplified.AddItem("");
    simplified.AddItem(1);
    // Inside an array, nulls and empty texts shrink to empty slots. Of the two, only null survives
    // a later parse as it was, since "[,,1]" reads as two nulls.
    EXPECT_EQ(simplified.ToString(Format::Simplify), "[,,1]");
    EXPECT_EQ(simplified.ToString(), "[null,\"\",1]");
    Json object = Json::New();
    object.Set("a", "");
    object.Set("b", Json());
    // Object members are not shortened, so a key is never left without a value.
    EXPECT_EQ(object.ToString(Format::Simplify), "{\"a\":\"\",\"b\":null}");

    Json zero = Json::New();
    // A node marked as a number must write something that reads as a number. With no text or only
    // blanks, that is 0.
    zero.SetForceNumber(true);
    EXPECT_EQ(zero.ToString(), "0");
    Json blank("   ");
    blank.SetForceNumber(true);
    EXPECT_EQ(blank.ToString(), "0");
    EXPECT_EQ(Json::New().ToString(), "null");
    EXPECT_EQ(Json().ToString(), "null");

    const std::string text = "\b\t\n\f\r\\/\"\x01'\xC3\xA9\x7F\xC2\x85";
    EXPECT_EQ(Json(text).ToString(Format::Escape), "\"\\b\\t\\n\\f\\r\\\\\\/\\\"\\u0001'\xC3\xA9\\u007F\\u0085\"");
    EXPECT_EQ(Json(text).ToString(), "\"\\u0008\\u0009\\u000A\\u000C\\u000D\\\\/\\\"\\u0001'\xC3\xA9\x7F\xC2\x85\"");
    // Whatever the two formats look like, both must read back to the same bytes.
    for (Format format : {Format::Tight, Format::Escape}) {
        EXPECT_EQ(Json::Parse(Json(text).ToString(format)).StringValue(), text);
    }

    Json keyed = Json::New();
    keyed.Set("a\"b", 1);
    EXPECT_EQ(keyed.ToString(), "{\"a\\\"b\":1}");
    // The quote in the key has to be undone on reading, or the member could not be found by its
    // own name.
    EXPECT_EQ(Json::Parse(keyed.ToString()).Keys()->front(), "a\"b");
}

TEST(JsonWrite, IndentPutsObjectsOnLines) {
    const Json tree = Json::Parse("{\"a\":1,\"b\":{\"c\":2},\"d\":[1,{\"e\":3}]}");
    // Each object starts on a new line, also after its key or inside an array. Plain array
    // elements stay on one line, which is why the 1 sits right behind the bracket.
    EXPECT_EQ(
        tree.ToString(Format::Indent),
        "{\n\t\"a\" : 1,\n\t\"b\" : \n\t{\n\t\t\"c\" : 2\n\t},\n\t\"d\" : [1,\n\t\t{\n\t\t\t\"e\" : 3\n\t\t}]\n}");
    EXPECT_EQ(Json::Parse(tree.ToString(Format::Indent)).ToString(), tree.ToString());
}

TEST(JsonWrite, NumberTextLosesOnlyTheBlanksTheReaderDrops) {
    // A form feed or a vertical tab is part of a bare token; it is written back with it, so the
    // token reads as the same text again instead of turning into a boolean, a null or a number.
    struct Case {
        const char* text;
        const char* written;
    };
    // The last row is the contrast: blank, tab and line breaks around 7 are dropped, while \f and
    // \v stay part of their token.
    for (const Case& c : {Case{"\ftrue", "\ftrue"}, Case{"false\v", "false\v"}, Case{"[\fnull]", "[\fnull]"},
                          Case{"{a:\v1\f}", "{\"a\":\v1\f}"}, Case{" \t7\r\n", "7"}}) {
        const Json tree = Json::Parse(c.text);
        EXPECT_EQ(tree.ToString(), c.written) << c.text;
        // Reading and writing a second time must change nothing more.
        EXPECT_EQ(Json::Parse(tree.ToString()).ToString(), c.written) << c.text;
    }
    EXPECT_TRUE(Json::Parse("\ftrue").ForceNumber());
    // The same trimming applies to a text set from code once it is marked as a number.
    Json blanks(" \t\n\r5\r\n\t ");
    blanks.SetForceNumber(true);
    EXPECT_EQ(blanks.ToString(), "5");
}

TEST(JsonEdit, MembersPositionsAndSharing) {
    Json object = Json::New();
    // On a fresh node a number is only a key, so this makes an object with the key "5". The array
    // mark, set first in the next case, is what turns it into a position.
    object.Set(5, "x");
    EXPECT_TRUE(object.IsObject());
    EXPECT_FALSE(object.IsArray());
    EXPECT_EQ(object.Count(), 1);
    EXPECT_EQ(object.ToString(), "{\"5\":\"x\"}");

    Json sparse = Json::New();
    sparse.SetIsArray(true);
    sparse.Set(5, "x");
    // The count of an array is its highest position plus one: position 5 gives 6, and the five
    // gaps are written as null.
    EXPECT_EQ(sparse.Count(), 6);
    EXPECT_EQ(sparse.ToString(), "[null,null,null,null,null,\"x\"]");
    EXPECT_EQ(sparse.Values()->size(), 6u);

    Json three = Json::Parse("[1,2,3]");
    // Removing from an array leaves a gap and does not move the others up. Position 0 becomes
    // null, the count stays 3, and the next AddItem goes to position 3.
    EXPECT_EQ(three.Remove(0).IntValue(), 1);
    EXPECT_EQ(three.Count(), 3);
    EXPECT_TRUE(three[0] == nullptr);
    EXPECT_TRUE(three.Remove(7) == nullptr);
    three.AddItem(4);
    EXPECT_EQ(three.ToString(), "[null,2,3,4]");

    Json scalar(7);
    // Giving a scalar a member turns it into an object and discards the 7, as the empty value
    // below shows.
    scalar.Set("k", 1);
    EXPECT_TRUE(scalar.IsObject());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(scalar.Value()));

    Json ordered = Json::Parse("{\"a\":1,\"b\":2}");
    // Setting an existing key replaces the value at its old place in the order.
    ordered.Set("a", 9);
    EXPECT_EQ(ordered.ToString(), "{\"a\":9,\"b\":2}");
    ordered.Remove([](const Json& child) { return child.IntValue() == 2; });
    EXPECT_EQ(ordered.ToString(), "{\"a\":9}");

    Json clash = Json::Parse("{\"x\":1,\"2\":2}");
    // AddItem uses the current count as the key. With two members that is "2", which is already
    // taken, so it throws instead of overwriting.
    EXPECT_THROW(clash.AddItem(3), Json::DuplicateKeyError);
    Json forced = Json::Parse("{\"x\":1}");
    forced.SetIsArray(true);
    // The array mark can be set on any object, but the count needs keys that are numbers. "x" is
    // not one, and the error comes up on use, not when the mark is set.
    EXPECT_THROW(forced.Count(), Json::FormatError);

    const Json shared = Json::Parse("{\"v\":1}");
    Json a = Json::New(), b = Json::New();
    a.AddItem(shared);
    b.Set("s", shared);
    // The copy is another handle on the same node, so both containers show the new value without
    // being touched.
    Json(shared).Set("v", 2);
    EXPECT_EQ(a.ToString(), "[{\"v\":2}]");
    EXPECT_EQ(b.ToString(), "{\"s\":{\"v\":2}}");
    EXPECT_TRUE(a[0] == b["s"]);
    EXPECT_EQ(Json::IndexOf(a, shared), 0);
    const Json list = Json::Parse("[1,2,3]");
    EXPECT_EQ(Json::IndexOf(list, list[2]), 2);
    // The list contains a 2, but this is another node with that value, so it isn't found. The
    // result for a node that isn't found is also 0.
    EXPECT_EQ(Json::IndexOf(list, Json(2)), 0);

    Json child;
    EXPECT_TRUE(b.TryGetJson("s", child));
    EXPECT_TRUE(child == shared);
    EXPECT_FALSE(b.TryGetJson("t", child));
    // A failed lookup resets the output to the absent node, so the value of the call before
    // doesn't remain.
    EXPECT_TRUE(child == nullptr);
    EXPECT_TRUE(Json(3)["missing"] == nullptr);
    // Reading through missing members gives the absent node at each step, so a chain of lookups
    // needs no check in between.
    EXPECT_TRUE(Json()["missing"][2] == nullptr);
    EXPECT_FALSE(Json(3).Keys().has_value());
    Json arrayScalar(3);
    arrayScalar.SetIsArray(true);
    // A scalar marked as an array counts as one element but has no keys, and its value is not
    // written.
    EXPECT_EQ(arrayScalar.Count(), 1);
    EXPECT_TRUE(arrayScalar.Keys()->empty());
    EXPECT_EQ(arrayScalar.ToString(), "[null]");
    // The absent node can be read but has nowhere to keep a member, so writing to it is an error.
    EXPECT_THROW(Json().Set("k", 1), std::logic_error);
}

TEST(JsonEdit, CountFollowsEveryEdit) {
    struct Step {
        std::function<void(Json&)> edit;
        int32_t count;
    };
    // The count follows the highest key read as a number, plus one. Position 9 gives 10, and
    // removing it falls back to 2. The key " 7" counts as 7 and gives 8. Removing position 0
    // changes nothing while position 1 is there. With only "-3" left the count is -3 + 1 = -2, and
    // the largest int32_t wraps round to the smallest.
    const Step steps[] = {
        {[](Json& a) { a.AddItem(1); }, 1},
        {[](Json& a) { a.AddItem(2); }, 2},
        {[](Json& a) { a.Set(9, 3); }, 10},
        {[](Json& a) { a.AddItem(4); }, 11},
        {[](Json& a) { a.Remove(10); }, 10},
        {[](Json& a) { a.Remove(9); }, 2},
        {[](Json& a) { a.Set(" 7", 5); }, 8},
        {[](Json& a) { a.Set("-3", 6); }, 8},
        {[](Json& a) { a.Remove(" 7"); }, 2},
        {[](Json& a) { a.Remove(0); }, 2},
        {[](Json& a) { a.Remove(1); }, -2},
        {[](Json& a) { a.Remove("-3"); }, 0},
        {[](Json& a) { a.AddItem(7); }, 1},
        {[](Json& a) { a.Set(std::numeric_limits<int32_t>::max(), 8); }, std::numeric_limits<int32_t>::min()},
    };
    // One array goes through all the steps, so each expected count depends on the edits before it,
    // and the steps can't be reordered.
    Json array = Json::New();
    array.SetIsArray(true);
    int step = 0;
    for (const Step& s : steps) {
        s.edit(array);
        EXPECT_EQ(array.Count(), s.count) << "after step " << step++;
    }

    Json parsed = Json::Parse("[1,2,3]");
    parsed.Set("x", 4);
    // A single key that isn't a number blocks both counting and appending. Once it is removed the
    // array works again, and 5 lands at position 3.
    EXPECT_THROW(parsed.Count(), Json::FormatError);
    EXPECT_THROW(parsed.AddItem(5), Json::FormatError);
    parsed.Remove("x");
    parsed.AddItem(5);
    EXPECT_EQ(parsed.ToString(), "[1,2,3,5]");
}

TEST(JsonEdit, LongArraysBuildAndIterateByPosition) {
    constexpr int32_t kLength = 100000;
    Json built = Json::New();
    for (int32_t i = 0; i < kLength; ++i) built.AddItem(i);
    // The sum is 4999950000, too large for 32 bits, hence the wider type.
    int64_t sum = 0;
    for (int32_t i = 0; i < built.Count(); ++i) sum += built[i].IntValue();
    EXPECT_EQ(sum, int64_t{kLength} * (kLength - 1) / 2);

    Json parsed = Json::Parse(built.ToString());
    // Replaces every second element of a parsed array while reading the others by position. An
    // edit at an existing position leaves the count, and so the loop's end, unchanged.
    for (int32_t i = 0; i < parsed.Count(); i += 2) parsed.Set(i, -parsed[i].IntValue());
    parsed.AddItem(kLength);
    sum = 0;
    for (int32_t i = 0; i < parsed.Count(); ++i) sum += parsed[i].IntValue();
    EXPECT_EQ(parsed.Count(), kLength + 1);
    EXPECT_EQ(sum, kLength / 2 + kLength);  // each pair (-2k, 2k + 1) gives 1, then the appended one
}

TEST(JsonEdit, EnumerationAndCombine) {
    const Json object = Json::Parse("{\"a\":1,\"b\":[2],\"c\":null}");
    std::string seen;
    for (const auto& [key, value] : object) seen += key + "=" + Json::Stringify(value, Format::Tight) + ";";
    EXPECT_EQ(seen, "a=1;b=[2];c=null;");
    try {
        Json(1).begin();
        ADD_FAILURE();
    } catch (const Json::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Json must be a Json Array or Json Object to support foreach");
    }
    int count = 0;
    // The added 1 makes an entry with an empty key count as well, so zero proves that the loop
    // body never ran.
    for (const auto& entry : Json::Parse("[]")) count += static_cast<int>(entry.key.size()) + 1;
    EXPECT_EQ(count, 0);

    const Json first = Json::Parse("[1,2]");
    const Json second = Json::Parse("[3,,5]");
    // Combine renumbers the second list after the first and keeps its gap as null. Passing false
    // puts the second list in front. The result is a new array, as the unchanged first list shows.
    EXPECT_EQ(first.Combine(second).ToString(), "[1,2,3,null,5]");
    EXPECT_EQ(first.Combine(second, false).ToString(), "[3,null,5,1,2]");
    EXPECT_EQ(first.ToString(), "[1,2]");
    EXPECT_EQ(Json::Parse("[]").Combine(Json::Parse("[]")).ToString(), "[]");
}

// A walk shows each member in place: keys as views or strings, nulls as absent between present
// values, positions past one digit, copies of what it shows, and a walk of an edited node or of a
// copy of an iterator.
TEST(JsonEdit, WalkShowsEachMemberInPlace) {
    std::string text = "[";
    // Of the first twelve elements, positions 1, 4, 7 and 10 are null, so nulls stand between
    // values both before and after positions get a second digit.
    for (int i = 0; i < 12; ++i) text += i % 3 == 1 ? "null," : std::to_string(i) + ",";
    text += "{\"a\":null,\"bb\":\"x\",\"c\":[]}]";
    const Json tree = Json::Parse(text);
    std::string seen;
    std::vector<std::string> keys;
    for (const JsonEntry& entry : tree) {
        const std::string& key = entry.key;  // a copy, made at this step
        seen += std::string(entry.key.View()) + (entry.value == nullptr ? "-;" : "+;");
        // Compares the copied string with the live view, which is only meant to be read at this
        // step of the walk.
        EXPECT_EQ(key, entry.key.View());
        keys.push_back(key);
        if (entry.value.IsObject()) {
            for (const auto& [name, value] : entry.value) {
                seen += name + "=" + value.ToString() + ";";
                EXPECT_EQ(name.str(), name.View());
                EXPECT_EQ(name.size(), name.str().size());
            }
        }
    }
    EXPECT_EQ(seen, "0+;1-;2+;3+;4-;5+;6+;7-;8+;9+;10-;11+;12+;a=null;bb=\"x\";c=[];");
    EXPECT_EQ(keys.back(), "12");

    // A copied key is a string and a copied value counts on the document, which outlives the tree
    // it was walked from; a copied iterator walks on alone.
    std::string keptKey;
    Json keptValue;
    Json keptNull = Json::New();
    {
        const Json walked = Json::Parse(text);
        JsonIterator walk = walked[12].begin();
        EXPECT_TRUE(walk->value == nullptr);
        EXPECT_TRUE(walk->value == Json()) << "a null member is the absent node";
        // Assigning over an existing node checks that the null replaces it. An assignment that
        // skipped nulls would leave the old node in place.
        keptNull = walk->value;
        ++walk;
        // From here the two iterators must move apart: the copy goes on to "c" while the first one
        // stays on "bb".
        JsonIterator copy = walk;
        ++copy;
        EXPECT_EQ(walk->key, "bb");
        EXPECT_EQ(copy->key, "c");
        keptKey = walk->key;
        keptValue = walk->value;
        EXPECT_TRUE(keptValue == walked[12]["bb"]);
        walk = copy;
        EXPECT_EQ(walk->key, "c");
        EXPECT_EQ(walk->value.ToString(), "[]");
        EXPECT_TRUE(++walk == walked[12].end());
        // Onto made entries: a node built in code.
        const Json built = Json::Parse(std::vector<int32_t>{7, 8});
        // The same iterator now changes from a parsed container to one built in code, so
        // assignment has to replace what it kept about the first.
        walk = built.begin();
        EXPECT_EQ(walk->key, "0");
        EXPECT_EQ((++walk)->value.IntValue(), 8);
    }
    EXPECT_TRUE(keptNull == nullptr);
    EXPECT_EQ(keptKey, "bb");
    EXPECT_EQ(keptValue.ToString(), "\"x\"");

    // Keys read as views and by size alike: an object's, an array's positions, a made node's.
    Json made = Json::New();
    made.Set("first", 1);
    made.Set("", 2);
    // The 1234 elements give position keys of one to four digits, so the size must be right at 9,
    // 99 and 999 as well.
    for (const Json& node : {tree, tree[12], made, Json::Parse(std::vector<int32_t>(1234, 0))}) {
        for (const JsonEntry& entry : node) {
            ASSERT_EQ(entry.key.size(), entry.key.View().size()) << entry.key.View();
            EXPECT_EQ(entry.key.empty(), entry.key.View().empty());
        }
    }

    // An edit through a copy of a walked value is what the next walk shows.
    const Json document = Json::Parse("{\"rows\":[{\"a\":1},{\"a\":2}]}");
    for (const JsonEntry& row : document["rows"]) {
        Json edit = row.value;
        // Adds ten times the value of "a", so the later walk can tell the rows apart: 1 gives 10
        // and 2 gives 20.
        edit.Set("b", edit["a"].IntValue() * 10);
    }
    seen.clear();
    for (const JsonEntry& row : document["rows"]) {
        for (const auto& [key, value] : row.value) seen += key + "=" + value.ToString() + ";";
    }
    EXPECT_EQ(seen, "a=1;b=10;a=2;b=20;");

    // An edited node walks its members still compact, then its made entries.
    Json edited = Json::Parse("{\"p\":1,\"q\":null,\"r\":3}");
    // Counts as an edit but changes no member, so the walk must give the same result before and
    // after it.
    edited.SetForceNumber(false);
    seen.clear();
    for (const auto& [key, value] : edited) seen += key + "=" + value.ToString() + ";";
    EXPECT_EQ(seen, "p=1;q=null;r=3;");
    // Adds a member made in code behind the three parsed ones. The walk has to pass from one kind
    // to the other without losing the order.
    edited.Set("s", 4);
    seen.clear();
    for (const auto& [key, value] : edited) seen += key + "=" + value.ToString() + ";";
    EXPECT_EQ(seen, "p=1;q=null;r=3;s=4;");
}

// Keys of one size, or one first character, or none, are told apart in small and large objects.
TEST(JsonEdit, LookupsTellKeysOfOneSizeApart) {
    // The same keys are looked up among 8 members and among 28, as a larger object may be searched
    // in another way.
    for (const int extra : {0, 20}) {
        // The last three keys have two-byte first characters. The first and third of them share
        // all but their first byte, the first and second all but their last.
        std::string text = "{\"ab\":1,\"ac\":2,\"a\":3,\"\":4,\"ba\":5,\"\xC3\xA9x\":6,\"\xC3\xA9y\":7,\"\xC4\xA9x\":8";
        for (int i = 0; i < extra; ++i) text += ",\"z" + std::to_string(i) + "\":0";
        const Json tree = Json::Parse(text + "}");
        SCOPED_TRACE(tree.Count());
        EXPECT_EQ(tree["ab"].IntValue(), 1);
        EXPECT_EQ(tree["ac"].IntValue(), 2);
        EXPECT_EQ(tree["a"].IntValue(), 3);
        EXPECT_EQ(tree[""].IntValue(), 4);
        EXPECT_EQ(tree["ba"].IntValue(), 5);
        // First characters past ASCII, and keys alike but in their last character.
        EXPECT_EQ(tree["\xC3\xA9x"].IntValue(), 6);
        EXPECT_EQ(tree["\xC3\xA9y"].IntValue(), 7);
        EXPECT_EQ(tree["\xC4\xA9x"].IntValue(), 8);
        EXPECT_TRUE(tree["\xC3\xA9z"] == nullptr);
        EXPECT_TRUE(tree["ad"] == nullptr);
        EXPECT_TRUE(tree["b"] == nullptr);
        EXPECT_TRUE(tree["abc"] == nullptr);
        // A number looks up its decimal text in an object, and there is no key "0" here.
        EXPECT_TRUE(tree[0] == nullptr);
        EXPECT_FALSE(tree.ContainsKey("ad"));
    }
    // Keys of every size up to past two words, alike but in their last or a middle character.
    for (size_t size = 1; size <= 20; ++size) {
        const std::string plain(size, 'k');
        std::string last = plain, middle = plain;
        last.back() = 'z';
        // The place is (size - 1) / 2, so for size 2 the changed character is the first, and "zk"
        // differs from "kz".
        middle[(size - 1) / 2] = 'z';
        const Json tree = Json::Parse("{\"" + plain + "\":1,\"" + last + "\":2,\"" + middle + "\":3}");
        SCOPED_TRACE(size);
        EXPECT_EQ(tree[plain].IntValue(), 1);
        EXPECT_EQ(tree[last].IntValue(), size == 1 ? 3 : 2);  // one character: the same key twice
        EXPECT_EQ(tree[middle].IntValue(), 3);
        EXPECT_TRUE(tree[std::string(size, 'q')] == nullptr);
    }
    const Json array = Json::Parse("[5,6]");
    EXPECT_EQ(array[1].IntValue(), 6);
    EXPECT_EQ(array["1"].IntValue(), 6);
    EXPECT_TRUE(array[2] == nullptr);
    EXPECT_TRUE(array[-1] == nullptr);
    // Positions are matched by their exact text: "1" finds the second element, "01" finds nothing.
    EXPECT_TRUE(array["01"] == nullptr);
    EXPECT_EQ(Json::Parse("{\"0\":7}")[0].IntValue(), 7);
    EXPECT_EQ(Json::Parse("[]").Count(), 0);
    EXPECT_TRUE(Json::Parse("[]")[0] == nullptr);
    EXPECT_TRUE(Json::Parse("{}")["a"] == nullptr);
}

// A key is kept with its size in 24 bits: a longer one fails the parse with the length error a
// text too long for the document does, instead of being cut short.
TEST(JsonParse, AKeyOf16MiBOrMoreIsRefused) {
    // 2^24 is the first size that no longer fits in 24 bits. The key below is one character
    // shorter, the longest that does fit, and has to work fully.
    const std::string key(size_t{1} << 24, 'k');
    EXPECT_THROW(Json::Parse("{\"" + key + "\":1}"), std::length_error);
    const std::string shorter(key.size() - 1, 'k');
    const Json tree = Json::Parse("{\"" + shorter + "\":1}");
    EXPECT_EQ(tree[shorter].IntValue(), 1);
    for (const JsonEntry& entry : tree) EXPECT_EQ(entry.key.size(), shorter.size());
}

// A parsed document keeps its members in pages: arrays and objects of every size, past what a page
// holds or ending where one does, read each member as written, by a walk (key and value), by
// position or key, through a copy that outlives the tree, and after an edit through a copy.
TEST(JsonParse, EveryMemberOfContainersOfEverySizeReadsAsWritten) {
    std::vector<int> sizes;
    for (int n = 1; n <= 600; ++n) sizes.push_back(n);
    // Larger sizes on both sides of 1024 and 4096, and exact multiples of 4096 with one beyond
    // them.
    for (int n : {1020, 1021, 1022, 1023, 1024, 1025, 2046, 4000, 4095, 4096, 4097, 8192, 12289}) sizes.push_back(n);
    // The value carries both the container's size and the position, so an element read from
    // another container or place shows as a wrong number. The largest, 12301288, still fits an
    // int.
    auto number = [](int n, int i) { return std::to_string(n * 1000 + i); };
    auto word = [](int n, int i) { return "v" + std::to_string(n) + "." + std::to_string(i); };
    std::string text = "[";
    for (int n : sizes) {
        text += "[";
        for (int i = 0; i < n; ++i) text += (i ? "," : "") + number(n, i);
        text += "],{";
        for (int i = 0; i < n; ++i)
            text += std::string(i ? "," : "") + "\"k" + std::to_string(i) + "\":\"" + word(n, i) + "\"";
        text += "},";
    }
    text.back() = ']';
    Json tree = Json::Parse(text);
    ASSERT_EQ(tree.ToString(), text);
    ASSERT_EQ(tree.Count(), static_cast<int32_t>(2 * sizes.size()));
    // Collects single members without their containers. They are checked again at the end, when
    // the handles on the tree are gone.
    std::vector<Json> kept;
    for (size_t c = 0; c < sizes.size(); ++c) {
        const int n = sizes[c];
        // Each size adds an array and then an object, so size c sits at positions 2c and 2c + 1.
        const Json array = tree[static_cast<int32_t>(2 * c)];
        const Json object = tree[static_cast<int32_t>(2 * c + 1)];
        ASSERT_EQ(array.Count(), n);
        ASSERT_EQ(object.Count(), n);
        int i = 0;
        for (const JsonEntry& entry : array) {
            ASSERT_EQ(entry.key.View(), std::to_string(i)) << n;
            ASSERT_EQ(entry.key.size(), std::to_string(i).size()) << n;
            ASSERT_EQ(entry.value.IntValue(), n * 1000 + i) << n;
            ++i;
        }
        ASSERT_EQ(i, n);
        i = 0;
        for (const JsonEntry& entry : object) {
            ASSERT_EQ(entry.key.View(), "k" + std::to_string(i)) << n;
            ASSERT_EQ(entry.key.size(), ("k" + std::to_string(i)).size()) << n;
            ASSERT_EQ(entry.value.StringValue(), word(n, i)) << n;
            ++i;
        }
        ASSERT_EQ(i, n);
        for (int at : {0, n / 2, n - 1}) {
            EXPECT_EQ(array[at].IntValue(), n * 1000 + at) << n;
            EXPECT_EQ(array[std::to_string(at)].IntValue(), n * 1000 + at) << n;
            EXPECT_EQ(object["k" + std::to_string(at)].StringValue(), word(n, at)) << n;
        }
        // One position past the end must be absent, not a neighbour's member from the same page.
        EXPECT_TRUE(array[n] == nullptr);
        EXPECT_TRUE(object["k" + std::to_string(n)] == nullptr);
        // A sample is enough: the multiples of 97 among the small sizes and all the large ones.
        // The final loop repeats this condition in reverse, so the two must be changed together.
        if (n % 97 == 0 || n > 1000) {
            for (const JsonEntry& entry : array) kept.push_back(entry.value);
            for (const JsonEntry& entry : object) kept.push_back(entry.value);
        }
    }
    // Edits through copies of a large array and of its last member show in the next walk; a copy
    // of the member is the value, which the array's new last member does not replace.
    Json large = tree[static_cast<int32_t>(2 * sizes.size() - 2)];
    Json last = large[sizes.back() - 1];
    // Turns the number into an object with one member. This works on the shared node, so the copy
    // already collected shows it too.
    last.Set("edited", true);
    // The collected values end with the last object's members. Stepping back over them and one
    // more gives the last member of the last array.
    EXPECT_EQ(kept[kept.size() - sizes.back() - 1].ToString(), "{\"edited\":1}");
    // Replaces the array's member, not the node that was there. That node lives on in last and in
    // the collected copies.
    large.Set(sizes.back() - 1, "last");
    int walked = 0;
    for (const JsonEntry& entry : large) {
        if (++walked == sizes.back()) {
            EXPECT_EQ(entry.value.StringValue(), "last");
        }
    }
    EXPECT_EQ(walked, sizes.back());
    EXPECT_EQ(last.ToString(), "{\"edited\":1}");
    // The copies keep the document.
    tree = Json();
    large = Json();
    last = Json();
    size_t k = 0;
    for (size_t c = 0; c < sizes.size(); ++c) {
        const int n = sizes[c];
        if (n % 97 != 0 && n <= 1000) continue;
        for (int i = 0; i < n; ++i, ++k) {
            // Skips the one element that was edited above and is no longer a number. It has its
            // own check after the loop.
            if (n != sizes.back() || i != n - 1) {
                EXPECT_EQ(kept[k].IntValue(), n * 1000 + i);
            }
        }
        for (int i = 0; i < n; ++i, ++k) EXPECT_EQ(kept[k].StringValue(), word(n, i));
    }
    // Confirms that this loop consumed exactly what was collected, so no copy went unchecked.
    EXPECT_EQ(k, kept.size());
    EXPECT_EQ(kept[kept.size() - sizes.back() - 1].ToString(), "{\"edited\":1}");
}

// The members of a large container wait in blocks while it is read: a repeated key takes the
// last value wherever its first member waits, and a large container inside one, itself read in
// blocks, leaves the outer one's blocks as they were.
TEST(JsonParse, LargeContainersReadInBlocksKeepEveryMember) {
    constexpr int kKeys = 10000;
    constexpr int kItems = 9000;
    // The keys sit at the start, around 4096, at 8191 and near the end. Their new values are
    // negative, so they can't be mistaken for an original value.
    const std::vector<std::pair<int, int>> repeated = {{0, -1}, {4095, -2}, {4096, -3}, {8191, -4}, {9000, -5}};
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    for (const auto& [key, value] : repeated) text += "\"k" + std::to_string(key) + "\":" + std::to_string(value) + ",";
    // An array whose members wait in blocks, with one such array among them.
    text += "\"nested\":[";
    for (int i = 0; i < kItems; ++i) {
        // The inner array comes in the middle, when the outer one already has 4500 elements read
        // and as many still to come.
        if (i == kItems / 2) {
            text += "[";
            for (int j = 0; j < kItems; ++j) text += (j ? "," : "") + std::to_string(-j);
            text += "],";
        }
        text += std::to_string(i) + (i + 1 < kItems ? "," : "");
    }
    text += "]}";
    const Json tree = Json::Parse(text);
    // The repeated keys add nothing to the count. The one extra member is "nested".
    ASSERT_EQ(tree.Count(), kKeys + 1);
    int i = 0;
    for (const JsonEntry& entry : tree) {
        // The last entry is the nested array, which has its own check below.
        if (i == kKeys) break;
        int expected = i;
        for (const auto& [key, value] : repeated) {
            if (key == i) expected = value;
        }
        ASSERT_EQ(entry.key.View(), "k" + std::to_string(i));
        ASSERT_EQ(entry.value.IntValue(), expected) << i;
        EXPECT_EQ(tree["k" + std::to_string(i)].IntValue(), expected) << i;
        ++i;
    }
    const Json nested = tree["nested"];
    ASSERT_EQ(nested.Count(), kItems + 1);
    for (int at = 0; at <= kItems; ++at) {
        if (at == kItems / 2) {
            const Json inner = nested[at];
            ASSERT_EQ(inner.Count(), kItems);
            for (int j = 0; j < kItems; ++j) ASSERT_EQ(inner[j].IntValue(), -j) << j;
        } else {
            // Behind the inner array the elements sit one position later than their number:
            // position 4501 holds 4500.
            ASSERT_EQ(nested[at].IntValue(), at < kItems / 2 ? at : at - 1) << at;
        }
    }
}

// A thread keeps a large document's blocks for the next one it parses: documents parsed in turn,
// larger and smaller, each read as written, whatever the one before left in the blocks.
TEST(JsonParse, LargeDocumentsInTurnReadAsWritten) {
    // The seed goes into the ids, names and cells, so leftovers of an earlier document would show
    // as values with the wrong seed.
    auto document = [](int rounds, int seed) {
        std::string text = "[";
        for (int i = 0; i < rounds; ++i) {
            text += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i * seed) + ",\"name\":\"r" +
                    std::to_string(seed) + "." + std::to_string(i) + "\",\"cells\":[" + std::to_string(seed) + "," +
                    std::to_string(i) + ",0.5]}";
        }
        return text + "]";
    };
    // The order matters: the same size again, then larger, then a tiny one in between, then large
    // ones again, so kept blocks are reused full, partly filled and after a gap.
    for (const auto& [rounds, seed] :
         std::vector<std::pair<int, int>>{{60000, 3}, {60000, 7}, {90000, 2}, {50, 5}, {60000, 11}, {30000, 13}}) {
        const std::string text = document(rounds, seed);
        const Json tree = Json::Parse(text);
        SCOPED_TRACE(rounds * 100 + seed);
        ASSERT_EQ(tree.Count(), rounds);
        ASSERT_EQ(tree.ToString(), text);
        for (int i : {0, rounds / 2, rounds - 1}) {
            EXPECT_EQ(tree[i]["id"].IntValue(), i * seed);
            EXPECT_EQ(tree[i]["name"].StringValue(), "r" + std::to_string(seed) + "." + std::to_string(i));
            EXPECT_EQ(tree[i]["cells"][1].IntValue(), i);
        }
    }
}

// A large document a thread lets go of as it ends, after what the thread keeps of its documents
// is given back (a thread_local made before that, destroyed after it), is freed, not kept.
TEST(JsonParse, ALargeDocumentFreedAsItsThreadEndsIsFreed) {
    std::string text = "[";
    for (int i = 0; i < 200000; ++i) text += std::to_string(i) + ",";
    text.back() = ']';
    size_t count = 0;
    std::thread([&] {
        // Constructed before the first parse on this thread. Objects of a thread are destroyed in
        // reverse order, so it goes after anything the parse sets up for the thread.
        thread_local Json held;
        held = Json::Parse(text);
        Json::Parse(text);  // freed at once: its blocks are kept
        // Only the number leaves the thread. It may be read after the join, which waits until the
        // thread's objects have been destroyed.
        count = static_cast<size_t>(held.Count());
    }).join();
    EXPECT_EQ(count, 200000u);
}

TEST(JsonEdit, LargeObjectsFindEveryKey) {
    Json object = Json::New();
    for (int i = 0; i < 200; ++i) object.Set("k" + std::to_string(i), i);
    // Removing every even key leaves 100 members with gaps between them, and lookups must still
    // find those behind the gaps.
    for (int i = 0; i < 200; i += 2) object.Remove("k" + std::to_string(i));
    // The key exists, so this replaces its value and the count stays at 100.
    object.Set("k1", -1);
    EXPECT_EQ(object.Count(), 100);
    EXPECT_EQ(object["k1"].IntValue(), -1);
    EXPECT_EQ(object["k199"].IntValue(), 199);
    EXPECT_TRUE(object["k100"] == nullptr);
    const Json parsed = Json::Parse(object.ToString());
    EXPECT_EQ(parsed.ToString(), object.ToString());
    EXPECT_EQ(parsed["k151"].IntValue(), 151);
}

TEST(JsonEdit, ParsedTreesStayUsableAfterTheirDocument) {
    std::string text = "{";
    for (int i = 0; i < 30; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats three keys in another order than before, one of them with an array. The count stays
    // 30 and k3 keeps its place at index 3, with the value 33.
    text += "\"k3\":33,\"k25\":[1,2],\"k1\":11}";
    Json tree = Json::Parse(text);
    EXPECT_EQ(tree.Count(), 30);
    EXPECT_EQ(tree.Keys()->at(3), "k3");
    EXPECT_EQ(tree["k3"].IntValue(), 33);
    EXPECT_EQ(tree["k1"].IntValue(), 11);

    Json kept = tree["k25"];
    // Drops the tree, so the array is reached only through the member. It must still accept edits.
    tree = Json();
    kept.AddItem(3);
    kept.Remove(0);
    kept.Set(5, "x");
    // Adding 3 gives [1,2,3], removing position 0 leaves a null there, and setting position 5
    // fills 3 and 4 with null.
    EXPECT_EQ(kept.ToString(), "[null,2,3,null,null,\"x\"]");

    Json edited = Json::Parse("{\"a\":{\"b\":[1]}}");
    // Puts the same array under two keys of one object. The later AddItem works on a shared node,
    // and removing "a" releases both uses at once.
    edited["a"].Set("c", edited["a"]["b"]);
    edited["a"]["b"].AddItem(2);
    edited.Remove("a");
    // An object emptied by edits is written as "{}", while a parsed "{}" is written as null.
    EXPECT_EQ(edited.ToString(), "{}");

    // Members that point back into their own document do not keep it alive.
    Json looped = Json::Parse("{\"a\":{\"b\":1}}");
    // Makes a member refer to the root of its own tree, so a plain count of references would never
    // reach zero.
    looped["a"].Set("root", looped);
    EXPECT_TRUE(looped["a"]["root"] == looped);
    looped = Json();
}

TEST(JsonEdit, FirstTouchOfAParsedTreeSeesEveryMember) {
    // Each edit or read is the first thing done to a freshly parsed tree.
    struct Case {
        std::string text;
        std::function<std::string(Json&)> touch;
        std::string seen;
    };
    // The cases cover counting, reading, appending, removing, changing the kind, comparing and
    // outliving the tree. In "{\"1\":5,\"0\":4}" the array mark changes the order to that of the
    // positions, so the result is [4,5].
    const Case cases[] = {
        {"[1,[2,3],{\"a\":4}]", [](Json& t) { return std::to_string(t.Count()); }, "3"},
        {"[1,[2,3],{\"a\":4}]", [](Json& t) { return t[1].ToString() + t[2]["a"].ToString(); }, "[2,3]4"},
        {"[1,[2,3]]",
         [](Json& t) {
             t.AddItem(5);
             return t.ToString();
         },
         "[1,[2,3],5]"},
        {"[1,[2,3]]",
         [](Json& t) {
             t[1].Remove(0);
             return t.ToString();
         },
         "[1,[null,3]]"},
        {"{\"a\":1,\"b\":[]}", [](Json& t) { return std::to_string(t.Count()) + t["b"].ToString(); }, "2[]"},
        {"{\"a\":1,\"a\":2}", [](Json& t) { return std::to_string(t.Count()) + t.ToString(); }, "1{\"a\":2}"},
        {"{\"1\":5,\"0\":4}",
         [](Json& t) {
             t.SetIsArray(true);
             return std::to_string(t.Count()) + t.ToString();
         },
         "2[4,5]"},
        {"[[1],[2]]", [](Json& t) { return Json::IndexOf(t, t[1]) == 1 && t[0] == t[0] ? "same" : "other"; }, "same"},
        {"{\"k\":{\"v\":[7]}}",
         [](Json& t) {
             Json v = t["k"]["v"];
             t = Json();
             return v.ToString();
         },
         "[7]"},
    };
    for (const Case& c : cases) {
        // Parsed anew for each case, since an earlier read could already have changed how the
        // members are held.
        Json tree = Json::Parse(c.text);
        EXPECT_EQ(c.touch(tree), c.seen) << c.text;
    }
}

TEST(JsonEdit, DeepTreesReleaseWithoutRecursion) {
    Json root = Json::New();
    // Starts as a second handle on the root and then moves down, so each new node is attached to
    // the deepest one in constant time.
    Json cursor = root;
    for (int i = 0; i < 200000; ++i) {
        Json next = Json::New();
        cursor.Set("n", next);
        cursor = next;
    }
    // Releases the handle on the deepest node, so the whole chain now depends on root alone.
    cursor = Json();
    // Writing has a depth limit and reports it by an exception. The tree itself may be deeper, as
    // it was built without the parser.
    EXPECT_THROW(root.ToString(), std::length_error);
    // Frees 200000 nested nodes in one go. With one call per level the stack could run out here,
    // so reaching the end of the test is the check.
    root = Json();
}

}  // namespace
