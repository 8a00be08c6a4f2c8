// A free game's extend records: read once per reply (the parse's way) against reading each round's
// record whenever it is wanted, once as the next round and again as the current one.
#include "slot/framework/tests/SampleReplies.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <benchmark/benchmark.h>

namespace {

using Korvane::Slot::Crullen::FeatureProxy;
using Korvane::Slot::Crullen::FreeRecord;

std::shared_ptr<Korvane::Protocol::SpinResponseEntity> TwelveRounds() {
    const auto played = slottest::sample::FindFreeGame(
        slottest::sample::TitleGame("200032.json"),
        [](const std::vector<slotmath::FreeRound>& rounds) { return rounds.size() >= 12; });
    return std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(played.text));
}

// Every round of one reply taken as the free scene takes it: its record and the next one's.
void BM_RecordsReadOncePerReply(benchmark::State& state) {
    const auto reply = TwelveRounds();
    const size_t rounds = reply->spinResult->freeGameResult->freeGameOneRoundResult->size();
    for (auto _ : state) {
        FeatureProxy proxy;
        for (size_t k = 0; k < rounds; ++k) {
            const std::vector<FreeRecord>& records = proxy.FreeRoundRecords(reply);
            FreeRecord current = records[k];
            FreeRecord next = k + 1 < rounds ? records[k + 1] : FreeRecord();
            benchmark::DoNotOptimize(current);
            benchmark::DoNotOptimize(next);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rounds));
}

void BM_RecordsReadAtEveryRound(benchmark::State& state) {
    const auto reply = TwelveRounds();
    const auto& list = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    for (auto _ : state) {
        for (size_t k = 0; k < list.size(); ++k) {
            FreeRecord current = FeatureProxy::ReadRecord(list[k].extendInfoForFreeGameResult, nullptr);
            FreeRecord next = k + 1 < list.size()
                                  ? FeatureProxy::ReadRecord(list[k + 1].extendInfoForFreeGameResult, nullptr)
                                  : FreeRecord();
            benchmark::DoNotOptimize(current);
            benchmark::DoNotOptimize(next);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}

BENCHMARK(BM_RecordsReadOncePerReply);
BENCHMARK(BM_RecordsReadAtEveryRound);

}  // namespace

BENCHMARK_MAIN();
