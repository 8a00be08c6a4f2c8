#include "net/json/Json.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& Seeds() {
    static const std::vector<std::string> seeds = {
        R"({"retstatus":{"statuscode":1000,"statusMsg":""},"code":"slot.spin","entity":{"reels":[[1,2,3],[4,5,6]],)"
        R"("win":12.50,"lines":[{"id":3,"pos":[0,1,2],"pay":2.5e1}],"free":true,"next":null,"tag":'x\'y'}})",
        R"([1,,3,{a:1,'b':"c\"d\\e\u0041\uD83D\uDE39"},[],{}, -0x1A, True])",
        "{\"k\" : [\"a\\n\", {\"m\": 'v'}],\n\t\"e\": \"\"}",
    };
    return seeds;
}

// Reads every member of every object and array.
void Touch(const Json& node) {
    if (!node.IsArray() && !node.IsObject()) return;
    for (const JsonEntry& entry : node) Touch(entry.value);
}

constexpr Json::FormatType kFormats[] = {Json::FormatType::Tight, Json::FormatType::Escape | Json::FormatType::Indent,
                                         Json::FormatType::Simplify};

// Parses, then checks that what it wrote reads back to the same text, and that a tree writes
// the same before and after its members were first read.
void ParseAndRewrite(const std::string& text) {
    Json tree;
    try {
        tree = Json::Parse(text);
    } catch (const Json::CastError&) {
        return;
    }
    std::vector<std::string> untouched;
    for (Json::FormatType format : kFormats) {
        untouched.push_back(tree.ToString(format));
        if (format & Json::FormatType::Simplify) continue;  // drops empty elements by design
        const Json again = Json::Parse(untouched.back());
        ASSERT_EQ(again.ToString(), tree.ToString()) << "input: " << text;
    }
    Touch(tree);
    for (size_t i = 0; i < std::size(kFormats); ++i) {
        ASSERT_EQ(tree.ToString(kFormats[i]), untouched[i]) << "input: " << text;
    }
}

TEST(JsonFuzz, EveryTruncationParsesOrFailsCleanly) {
    for (const std::string& seed : Seeds()) {
        for (size_t length = 0; length <= seed.size(); ++length) ParseAndRewrite(seed.substr(0, length));
    }
}

TEST(JsonFuzz, MutatedInputParsesOrFailsCleanly) {
    static const std::string alphabet = "[]{}\"',:\\ \n\t\f\vu0aZ-.e\xC2\x85\xFF";
    std::mt19937 random(20261225);
    for (int round = 0; round < 6000; ++round) {
        std::string text = Seeds()[static_cast<size_t>(round) % Seeds().size()];
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: text[at] = c; break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                default: text.erase(at, 1 + random() % 4); break;
            }
        }
        ParseAndRewrite(text);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
