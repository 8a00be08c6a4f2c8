// One reply of 200 free rounds of figure records, every round's record asked for `asks` times as
// the free scene asks while it plays the round (the parse, the dart count, the figure layer): read
// through the reply record cache, with the copy of each record FeatureProxy::FreeRoundRecords
// makes, against reading the record at every ask. Each pass is one fresh reply's worth of play;
// the counters give the whole-reply reads ("parses") and the single-record reads of a pass.
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Korvane::Slot::Kestavar;

namespace {

constexpr size_t kRounds = 200;
constexpr size_t kReels = 5;
constexpr size_t kRows = 3;

std::shared_ptr<Korvane::Protocol::SpinResponseEntity> TwoHundredRounds() {
    auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
    auto& free = reply->spinResult.emplace().freeGameResult.emplace();
    auto& rounds = free.freeGameOneRoundResult.emplace(kRounds);
    for (size_t k = 0; k < kRounds; ++k) {
        FeatureExtendInfoForFreeGameResult record;
        record.kestavarPosition.assign(kReels, std::vector<int32_t>(kRows, 0));
        for (size_t reel = 0; reel < kReels; ++reel)
            for (size_t row = 0; row < kRows; ++row)
                record.kestavarPosition[reel][row] = static_cast<int32_t>((k + reel + row) % 3) - 1;
        record.numberOfDart = static_cast<int32_t>(k % 60);
        record.stageRecord = k < kRounds / 2 ? 1 : 2;
        record.stage1KestavarCount = 4;
        record.extendPlayerWin = static_cast<int64_t>(k) * 50;
        lobbyrecord::Json extend;
        to_json(extend, record);
        rounds[k].extendInfoForFreeGameResult = std::move(extend);
    }
    return reply;
}

FreeRecord Read(const lobbyrecord::Json& extend) { return FeatureProxy::ReadRecord(extend, kReels, kRows, nullptr); }

void Report(benchmark::State& state, int64_t recordReads) {
    const double perPass = static_cast<double>(recordReads) / static_cast<double>(state.iterations());
    state.counters["record_reads_per_reply"] = perPass;
    state.counters["parses_per_reply"] = perPass / static_cast<double>(kRounds);
}

void BM_TwoHundredRoundsThroughTheReplyCache(benchmark::State& state) {
    const auto reply = TwoHundredRounds();
    const int64_t asks = state.range(0);
    int64_t reads = 0;
    const auto counted = [&reads](const lobbyrecord::Json& extend) {
        ++reads;
        return Read(extend);
    };
    for (auto _ : state) {
        Korvane::Protocol::ReplyRecordCache<FreeRecord> cache;
        for (size_t k = 0; k < kRounds; ++k)
            for (int64_t a = 0; a < asks; ++a) {
                FreeRecord current = cache.FreeRounds(reply, counted)[k];
                benchmark::DoNotOptimize(current);
            }
    }
    if (reads != static_cast<int64_t>(kRounds) * state.iterations())
        state.SkipWithError("the cache read the reply more than once a pass");
    Report(state, reads);
}

void BM_TwoHundredRoundsReadAtEveryAsk(benchmark::State& state) {
    const auto reply = TwoHundredRounds();
    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    const int64_t asks = state.range(0);
    int64_t reads = 0;
    for (auto _ : state)
        for (size_t k = 0; k < kRounds; ++k)
            for (int64_t a = 0; a < asks; ++a) {
                ++reads;
                FreeRecord current = Read(rounds[k].extendInfoForFreeGameResult);
                benchmark::DoNotOptimize(current);
            }
    Report(state, reads);
}

BENCHMARK(BM_TwoHundredRoundsThroughTheReplyCache)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoHundredRoundsReadAtEveryAsk)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
