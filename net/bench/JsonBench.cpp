#include "net/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>

namespace {

// A slot spin reply: the base result followed by 200 free rounds, about 400 KB.
class SpinReply {
public:
    static const std::string& Text() {
        static const std::string text = SpinReply().Build();
        return text;
    }

private:
    std::mt19937 random_{7};
    std::string out_;

    int Next(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
    void Put(std::string_view text) { out_.append(text); }
    void Int(int value) { out_.append(std::to_string(value)); }
    void Money() {
        Int(Next(100000));
        Put(".");
        Int(10 + Next(90));
    }
    void Cell(int index) {
        Put(index ? ",{\"symbol\":" : "{\"symbol\":");
        Int(Next(14));
        Put(",\"win\":");
        Money();
        Put(Next(4) ? ",\"sticky\":false}" : ",\"sticky\":true}");
    }

    void Round(int id, std::string_view state) {
        Put("{\"roundId\":");
        Int(id);
        Put(",\"state\":\"");
        Put(state);
        Put("\",\"reels\":[");
        for (int col = 0; col < 5; ++col) {
            Put(col ? ",[" : "[");
            for (int row = 0; row < 3; ++row) {
                if (row) Put(",");
                Int(Next(14));
            }
            Put("]");
        }
        Put("],\"cells\":[");
        for (int c = 0; c < 15; ++c) Cell(c);
        Put("],\"winLines\":[");
        const int lines = 3 + Next(6);
        for (int l = 0; l < lines; ++l) {
            Put(l ? ",{\"lineId\":" : "{\"lineId\":");
            Int(Next(50));
            Put(",\"symbol\":");
            Int(Next(14));
            Put(",\"count\":");
            Int(3 + Next(3));
            Put(",\"positions\":[");
            for (int p = 0; p < 5; ++p) {
                Put(p ? ",[" : "[");
                Int(p);
                Put(",");
                Int(Next(3));
                Put("]");
            }
            Put("],\"win\":");
            Money();
            Put(",\"multiplier\":");
            Int(1 + Next(5));
            Put("}");
        }
        Put("],\"scatter\":{\"count\":");
        Int(Next(5));
        Put(",\"positions\":[");
        for (int p = 0; p < 3; ++p) {
            if (p) Put(",");
            Int(Next(15));
        }
        Put("],\"win\":");
        Money();
        Put(Next(2) ? "},\"features\":{\"expanding\":true" : "},\"features\":{\"expanding\":false");
        Put(",\"sticky\":[");
        Int(Next(15));
        Put(",");
        Int(Next(15));
        Put("],\"bonusName\":\"Golden Reels Bonus\",\"level\":");
        Int(Next(10));
        Put("},\"totalWin\":");
        Money();
        Put(",\"balance\":");
        Money();
        Put(",\"currency\":\"COIN\",\"message\":\"Round ");
        Int(id);
        Put(" finished \\u2605\"}");
    }

    std::string Build() {
        Put("{\"retstatus\":{\"statuscode\":1000,\"statusMsg\":\"\"},\"code\":\"slot.spin\",\"entity\":{"
            "\"baseResult\":");
        Round(0, "BASE");
        Put(",\"freeRounds\":[");
        for (int i = 1; i <= 200; ++i) {
            if (i > 1) Put(",");
            Round(i, "FREE_SPIN");
        }
        Put("],\"freeSpinTotal\":200,\"serverTime\":1766700000}}");
        return out_;
    }
};

void BM_JsonParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        Json tree = Json::Parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_NlohmannOrderedParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_JsonStringify(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    const Json tree = Json::Parse(text);
    for (auto _ : state) {
        std::string written = tree.ToString();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_JsonParse);
BENCHMARK(BM_NlohmannParse);
BENCHMARK(BM_NlohmannOrderedParse);
BENCHMARK(BM_JsonStringify);

}  // namespace

