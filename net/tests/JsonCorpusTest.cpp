/*
 * Runs the JSON parser and writer over a directory of sample files, and skips the tests when that
 * directory is absent. One test asks that parsing ends in a tree or a cast error, one that files
 * marked as valid survive writing and reading back, and one that chosen files yield exact values.
 * The first two also demand a minimum number of files, so that an incomplete directory cannot pass
 * unnoticed.
 */
#include "net/json/Json.h"

#include "net/tests/NetTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using nettest::CorpusDir;
using nettest::ReadFile;

// Trees are the same when they have the same shape and keys and their scalars write the same.
bool SameTree(const Json& a, const Json& b) {
    const bool containerA = a.IsArray() || a.IsObject();
    const bool containerB = b.IsArray() || b.IsObject();
    // A container never equals a scalar, nor an array an object; past this line both sides are of
    // the same kind.
    if (containerA != containerB || a.IsArray() != b.IsArray()) return false;
    if (!containerA) return a.ToString() == b.ToString();
    // Comparing the keys first matters because the loop walks only a, and would miss a member that
    // only b has.
    if (a.Keys() != b.Keys()) return false;
    for (const JsonEntry& entry : a) {
        if (!SameTree(entry.value, b[entry.key])) return false;
    }
    return true;
}

class JsonCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, where directory_iterator would throw
        // on the absent folder.
        if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << nettest::CorpusMissing(CorpusDir());
    }
};

TEST_F(JsonCorpus, EveryFileParsesOrFailsCleanly) {
    size_t files = 0;
    for (const char* folder : {"test_parsing", "test_transform"}) {
        for (const fs::directory_entry& file : fs::directory_iterator(CorpusDir() / folder)) {
            const std::string text = ReadFile(file.path());
            ++files;
            // A cast error is the one accepted refusal. Other standard exceptions are recorded
            // with the file name, and the loop goes on to the next file.
            try {
                const Json tree = Json::Parse(text);
                const std::string written = tree.ToString(Json::FormatType::Indent | Json::FormatType::Escape);
                Json::Parse(written);
            } catch (const Json::CastError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << file.path().filename() << ": " << e.what();
            }
        }
    }
    EXPECT_GT(files, 300u);
}

TEST_F(JsonCorpus, AcceptedFilesRoundTripThroughTheWriter) {
    size_t accepted = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(CorpusDir() / "test_parsing")) {
        const std::string name = file.path().filename().string();
        // Only files whose names start with "y_" must be accepted; the others are passed over
        // here.
        if (!name.starts_with("y_")) continue;
        ++accepted;
        try {
            const Json tree = Json::Parse(ReadFile(file.path()));
            const std::string written = tree.ToString();
            const Json again = Json::Parse(written);
            EXPECT_TRUE(SameTree(tree, again)) << name << ": " << written;
            // Comparing trees shows that no value was lost, and comparing texts shows that the
            // output is stable: writing the reread tree must give the same characters again.
            EXPECT_EQ(again.ToString(), written) << name;
        } catch (const std::exception& e) {
            // Here a cast error is a failure like any other, unlike in the test above.
            ADD_FAILURE() << name << " rejected: " << e.what();
        }
    }
    EXPECT_GT(accepted, 90u);
}

TEST_F(JsonCorpus, AcceptedFilesHoldTheirValues) {
    using Check = std::function<void(const Json&)>;
    // Maps a file name to the check for its tree. Besides plain values, the entries settle less
    // obvious rules: of duplicate keys the last value wins, an exponent form such as the one
    // giving 200 still reads as an integer, and a surrogate pair becomes a single four-byte UTF-8
    // character. The key holding a NUL is looked up with an explicit length of 7, because a plain
    // C string would stop after "foo".
    const std::map<std::string, Check> checks = {
        {"y_array_heterogeneous.json",
         [](const Json& t) {
             EXPECT_EQ(t.Count(), 4);
             EXPECT_TRUE(t[0] == nullptr);
             EXPECT_TRUE(t[1].ForceNumber());
             EXPECT_EQ(t[1].IntValue(), 1);
             EXPECT_EQ(t[2].StringValue(), "1");
             // Elements 1 and 2 both read as "1", so ForceNumber is what tells the number from the
             // quoted string.
             EXPECT_FALSE(t[2].ForceNumber());
             EXPECT_EQ(t[3].Count(), 0);
         }},
        {"y_array_with_several_null.json", [](const Json& t) { EXPECT_EQ(t.ToString(), "[1,null,null,null,2]"); }},
        {"y_number.json", [](const Json& t) { EXPECT_DOUBLE_EQ(t[0].DoubleValue(), 123e65); }},
        {"y_number_real_capital_e_neg_exp.json", [](const Json& t) { EXPECT_DOUBLE_EQ(t[0].DoubleValue(), 0.01); }},
        {"y_number_real_fraction_exponent.json",
         [](const Json& t) { EXPECT_DOUBLE_EQ(t[0].DoubleValue(), 123.456e78); }},
        {"y_number_int_with_exp.json", [](const Json& t) { EXPECT_EQ(t[0].IntValue(), 200); }},
        {"y_number_negative_int.json", [](const Json& t) { EXPECT_EQ(t[0].LongValue(), -123); }},
        {"y_number_simple_real.json",
         [](const Json& t) {
             // A number can also be read as text, and its digits come back unrounded.
             EXPECT_EQ(t[0].StringValue(), "123.456789");
             EXPECT_DOUBLE_EQ(t[0].DoubleValue(), 123.456789);
         }},
        {"y_object_extreme_numbers.json",
         [](const Json& t) {
             EXPECT_DOUBLE_EQ(t["min"].DoubleValue(), -1.0e28);
             EXPECT_DOUBLE_EQ(t["max"].DoubleValue(), 1.0e28);
         }},
        {"y_object_duplicated_key.json", [](const Json& t) { EXPECT_EQ(t.ToString(), "{\"a\":\"c\"}"); }},
        {"y_object_empty_key.json", [](const Json& t) { EXPECT_EQ(t[""].IntValue(), 0); }},
        {"y_object_escaped_null_in_key.json",
         [](const Json& t) { EXPECT_EQ(t[std::string_view("foo\0bar", 7)].IntValue(), 42); }},
        {"y_object_string_unicode.json",
         [](const Json& t) {
             // The expected title is Cyrillic, spelled as UTF-8 bytes with two bytes to a letter,
             // so the comparison does not depend on the encoding of the source.
             EXPECT_EQ(t["title"].StringValue(),
                       "\xD0\x9F\xD0\xBE\xD0\xBB\xD1\x82\xD0\xBE\xD1\x80\xD0\xB0 "
                       "\xD0\x97\xD0\xB5\xD0\xBC\xD0\xBB\xD0\xB5\xD0\xBA\xD0\xBE\xD0\xBF\xD0\xB0");
         }},
        {"y_string_allowed_escapes.json", [](const Json& t) { EXPECT_EQ(t[0].StringValue(), "\"\\/\b\f\n\r\t"); }},
        {"y_string_accepted_surrogate_pairs.json",
         [](const Json& t) { EXPECT_EQ(t[0].StringValue(), "\xF0\x9F\x98\xB9\xF0\x9F\x92\x8D"); }},
        {"y_string_null_escape.json", [](const Json& t) { EXPECT_EQ(t[0].StringValue(), std::string(1, '\0')); }},
        {"y_string_unicodeEscapedBackslash.json", [](const Json& t) { EXPECT_EQ(t[0].StringValue(), "\\"); }},
        {"y_string_backslash_and_u_escaped_zero.json", [](const Json& t) { EXPECT_EQ(t[0].StringValue(), "\\u0000"); }},
        {"y_string_comments.json", [](const Json& t) { EXPECT_EQ(t[0].StringValue(), "a/*b*/c/*d//e"); }},
        {"y_string_utf8.json", [](const Json& t) { EXPECT_EQ(t[0].StringValue(), "\xE2\x82\xAC\xF0\x9D\x84\x9E"); }},
        {"y_structure_lonely_null.json", [](const Json& t) { EXPECT_TRUE(t == nullptr); }},
        {"y_structure_lonely_true.json", [](const Json& t) { EXPECT_TRUE(std::get<bool>(t.Value())); }},
        {"y_structure_lonely_negative_real.json", [](const Json& t) { EXPECT_DOUBLE_EQ(t.DoubleValue(), -0.1); }},
        {"y_structure_string_empty.json", [](const Json& t) { EXPECT_EQ(t.StringValue(), ""); }},
        {"y_string_space.json", [](const Json& t) { EXPECT_EQ(t.StringValue(), " "); }},
        {"y_object_long_strings.json",
         [](const Json& t) { EXPECT_EQ(t["x"][0]["id"].StringValue(), std::string(40, 'x')); }},
    };
    for (const auto& [name, check] : checks) {
        // Names the sample in each failure message, as the checks themselves do not mention it.
        SCOPED_TRACE(name);
        const fs::path path = CorpusDir() / "test_parsing" / name;
        // Stops the whole test at an absent sample, before an attempt to read it.
        ASSERT_TRUE(fs::exists(path));
        // The parsed tree is a temporary that lives until check returns, so a check may use its
        // reference but must not keep it.
        check(Json::Parse(ReadFile(path)));
    }
}

}  // namespace
