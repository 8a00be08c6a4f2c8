/*
 * Times the lobby record mapping in both directions, over input that is built once from a fixed
 * seed and kept in function-local statics. Replies() feeds Write(), which is the timed work of the
 * writing benchmark and also yields the text that the reading benchmark parses. A third benchmark
 * maps one very wide object instead of many small records. Each reports the bytes of JSON text it
 * handled, so the results read as throughput.
 */
#include "net/DataStruct/LobbyRecords.h"
#include "net/DataStruct/RecordMapping.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace Pellarine::Lobby::DataStruct;
using lobbyrecord::Json;

// 2,000 time-rewards replies with nested bonuses and resource rows, about 0.9 MB of JSON.
const std::vector<RewardService_GetTreasureBonus_Response>& Replies() {
    static const auto replies = [] {
        // The fixed seed gives the same engine sequence in every run, so timings from two runs of
        // one build cover the same amounts.
        std::mt19937 random(11);
        std::uniform_int_distribution<int64_t> amount(0, 50'000'000);
        std::vector<RewardService_GetTreasureBonus_Response> list(2000);
        for (auto& reply : list) {
            reply.retstatus = RetStatus{1000, "success"};
            BingoTimelyState state;
            state.status = 3;
            LuckyBonus lucky;
            lucky.tootalTreasures = 12;
            lucky.currentTreasures = 7;
            lucky.grand = amount(random);
            lucky.major = amount(random);
            lucky.minor = amount(random);
            lucky.winPattern = std::vector<int32_t>{0, 1, 2, 1, 0, 1};
            lucky.rewards = std::vector<std::vector<int64_t>>{{1, amount(random)}, {2, amount(random)}};
            state.luckyBonus = lucky;
            state.treasureBonus =
                TreasureBonus{amount(random), std::vector<std::vector<int64_t>>{{2, amount(random)}}, 1766700000, 3600};
            // The empty second member sends an absent optional through the mapping too, where
            // treasureBonus above fills its own.
            state.vaultBonus = VaultBonus{amount(random), std::nullopt, 1766703600, 7200};
            reply.bingoTimelyState = state;
        }
        return list;
    }();
    return replies;
}

std::string Write(const std::vector<RewardService_GetTreasureBonus_Response>& list) {
    Json array = Json::array();
    for (const auto& reply : list) {
        Json j;
        to_json(j, reply);
        array.push_back(std::move(j));
    }
    return array.dump();
}

const std::string& Text() {
    // Built on the first call. The reading benchmark makes that call before its loop, which keeps
    // the building out of its time.
    static const std::string text = Write(Replies());
    return text;
}

void BM_RecordsToJson(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Write(Replies());
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_RecordsToJson)->Unit(benchmark::kMillisecond);

void BM_RecordsFromJson(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        // Parsing belongs to the timed work: the figure covers text to tree to records, not the
        // mapping alone.
        const Json array = Json::parse(text);
        // Sized up front, so from_json fills default-constructed records in place and the list
        // never reallocates.
        std::vector<RewardService_GetTreasureBonus_Response> list(array.size());
        for (size_t i = 0; i < list.size(); ++i) from_json(array[i], list[i]);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RecordsFromJson)->Unit(benchmark::kMillisecond);

// A game-setting reply whose return-rate table names 80,000 titles: one object of 80,000 members.
const std::string& WideText() {
    static const std::string text = [] {
        std::string body =
            R"({"retstatus":{"statuscode":1000,"statusMsg":"success"},"gameSetting":{"version":"1.0","gamertp":{)";
        // The first member takes no comma: i = 0 adds "title0":"90,92,94" and i = 1 adds
        // ,"title1":"90,92,94". The index keeps the names distinct, which the size check in the
        // benchmark depends on.
        for (int i = 0; i < 80000; ++i) body += (i ? ",\"title" : "\"title") + std::to_string(i) + "\":\"90,92,94\"";
        // Closes gamertp, gameSetting and the outer object, which the opening text leaves open.
        return body + "}}}";
    }();
    return text;
}

void BM_RecordWideObjectFromJson(benchmark::State& state) {
    const std::string& text = WideText();
    for (auto _ : state) {
        GameSettingService_GetGameSetting_Response reply;
        from_json(Json::parse(text), reply);
        // Both optionals are tested before the size is read; the count must match the loop bound
        // in WideText().
        if (!reply.gameSetting || !reply.gameSetting->gamertp || reply.gameSetting->gamertp->size() != 80000)
            state.SkipWithError("the table did not map");
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RecordWideObjectFromJson)->Unit(benchmark::kMillisecond);

}  // namespace
