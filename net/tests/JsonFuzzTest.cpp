#include "net/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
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

// A tree as text: its tight form, then every key and scalar text a walk meets, in order; or the
// failure and where it stopped.
std::string Reading(const std::function<Json()>& parse) {
    try {
        const Json tree = parse();
        std::string seen = tree.ToString();
        std::vector<Json> pending{tree};
        while (!pending.empty()) {
            const Json value = std::move(pending.back());
            pending.pop_back();
            if (!value.IsArray() && !value.IsObject()) {
                seen += "|" + value.StringValue().value_or("<none>");
                continue;
            }
            for (const JsonEntry& entry : value) {
                seen += "|" + entry.key.str();
                pending.push_back(entry.value);
            }
        }
        return seen;
    } catch (const Json::CastError& e) {
        return "cast error at " + std::to_string(e.Offset());
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// The quick pass reads the common tokens in place of the full tokenizer, which must not show: every
// text reads alike either way, to the same tree or the same failure at the same place.
TEST(JsonFuzz, TheQuickPassReadsEveryTextAsTheFullTokenizer) {
    std::vector<std::string> texts = Seeds();
    for (const char* text :
         {"[1,,3]",
          "[,1]",
          "[1,]",
          "[1, ]",
          "[1, ,2]",
          "[[1] , [2],]",
          "{\"a\":1,}",
          "{a:1}",
          "{'a':'b'}",
          "{\"a\",\"b\"}",
          "{{\"a\":1}:2}",
          "{[1]:2}",
          "{\"a\":1,\"b\":2,\"a\":3}",
          "[\"a\"b,\"c\"]",
          "[1 2,3]",
          "[a\"b\",c]",
          "[a\\xb]",
          "[\"\",'',\"x\"]",
          "   7",
          "null",
          "true ",
          "[nul,nulls,truex,fals]",
          "[null,true,false,True,NaN,-,-0,0,00,01,-01,0.5,.5,5.,1.1234567,1.12345678,0.12345678,-0.00000001]",
          "[123456789,1234567890,999999999,0.1234567,9.9999999,6.7108863,-67.108864]",
          "[67108863,67108864,6710886.3,6710886.4,-6710886.39,1e5,1E+5,0x1A,12.50,-0.0]",
          "[\"a\n\",\"a\\\"b\",\"a\tb\"]",
          "{\"k\" : [1, {\"m\": 'v'}], \"e\": \"\"} ",
          "[1]]",
          "[1}",
          "{\"a\":1]",
          "[\"x\"] and more",
          "[1,2",
          "[\"abc",
          "{\"a\":",
          "[[[[[]]]]]",
          ",",
          "]",
          "}"}) {
        texts.emplace_back(text);
    }
    // Escapes, which the quick pass decodes over its copy of the text, and forms after them that it
    // leaves to the full tokenizer, which must find the copy as the text was.
    for (const char* text : {
             R"(["a\"b\\c\/d\n\t\r\b\f\u00e9\uD83D\uDE39\uDE39\uD83Dx", {"k\"ey":"v\u0022"}])",
             R"(["a\"b" x, "c"])",
             "[\"a\\nb\nc\", 1]",
             R"(["\u12", "\u12G4", "\uZZZZ"])",
             R"(["\"])",
             R"(["a\)",
             R"({"a\tb":"c\\"}x)",
             R"(["\'",'\"'])",
         }) {
        texts.emplace_back(text);
    }
    static const std::string alphabet = "[]{}\"',:\\ \n\t\f\vu0189aZnultrfs-.eE\xC2\x85\xFF";
    std::mt19937 random(20270102);
    const size_t given = texts.size();
    for (int round = 0; round < 20000; ++round) {
        std::string text = texts[static_cast<size_t>(random()) % given];
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    if (at < text.size()) text[at] = c;
                    break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                default:
                    if (at < text.size()) text.erase(at, 1 + random() % 3);
                    break;
            }
        }
        texts.push_back(std::move(text));
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(Reading([&] { return Json::Parse(text); }),
                  Reading([&] { return JsonNode::ParseByFullTokenizer(text); }))
            << "text: " << text;
    }
}

}  // namespace
