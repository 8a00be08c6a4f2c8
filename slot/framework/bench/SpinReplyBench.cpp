#include "core/Listener.h"
#include "engine/runtime/BuildPaths.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace {

// The sample title with a free game of `rounds` rounds, so one reply carries them all.
slotmath::SlotGame LongFreeGame(int32_t rounds) {
    std::ifstream in((engine::BuildPaths::Content() / "devserver/slots/sample25.json"));
    nlohmann::json math = nlohmann::json::parse(in);
    math["freeGame"]["maxRound"] = rounds;
    math["luckyDraw"][0]["rounds"] = rounds;
    return slotmath::SlotGame(slotmath::SlotMath::Parse(math));
}

// A spin reply whose base round triggers the free game, as the slot server writes it.
std::string LongReply(int32_t rounds) {
    const slotmath::SlotGame game = LongFreeGame(rounds);
    const slotmath::Stake stake{2, 1};
    for (uint64_t seed = 1;; ++seed) {
        slotmath::SpinRandom random(seed);
        slotmath::SpinOutcome outcome;
        game.Spin(random, stake, outcome);
        if (!outcome.triggered) continue;
        game.PlayFree(random, stake, 0, outcome.free);
        outcome.waitingForPick = false;
        auto result =
            slotmath::wire::SpinResult(outcome.TotalWin(), slotmath::wire::BaseGameResult(game, outcome),
                                       slotmath::wire::FreeGameResult(game, outcome.free, outcome.base.Win()));
        return slotmath::wire::SpinResponseEntity(std::move(result), "seq-" + std::to_string(seed), 0, 0,
                                                  outcome.TotalWin())
            .dump();
    }
}

// A spin model on its own: the init reply's strips, a bus, the free scene after the base round.
struct Models {
    std::shared_ptr<Korvane::Slot::InitProxy> init = std::make_shared<Korvane::Slot::InitProxy>();
    std::shared_ptr<Korvane::Slot::SpinProxy> spin = std::make_shared<Korvane::Slot::SpinProxy>();
    explicit Models(int32_t rounds) {
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slotmath::wire::InitResponseEntity(LongFreeGame(rounds).Math(), 0, 1, slotmath::wire::Json::array(), "")
                .dump());
        spin->initProxy = init;
        spin->gameStateProxy = std::make_shared<Korvane::Slot::GameStateProxy>();
        spin->gameStateProxy->curState = Korvane::Slot::GameState::Spin;
        spin->listener = std::make_shared<Listener>();
    }
};

// The reply read into its records through the JSON tree, as the mapping alone reads it.
void BM_ParseFreeGameReplyThroughTheTree(benchmark::State& state) {
    const std::string text = LongReply(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        Korvane::Protocol::SpinResponseEntity reply;
        from_json(lobbyrecord::Json::parse(text), reply);
        benchmark::DoNotOptimize(reply);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseFreeGameReplyThroughTheTree)->Arg(200)->Arg(480)->Unit(benchmark::kMillisecond);

// The same straight from the text, as FromJsonText reads a spin reply.
void BM_ParseFreeGameReply(benchmark::State& state) {
    const std::string text = LongReply(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseFreeGameReply)->Arg(200)->Arg(480)->Unit(benchmark::kMillisecond);

// The reply read into its records, shown as the base round and then stepped through every round.
void BM_ParseAndShowEveryFreeRound(benchmark::State& state) {
    const std::string text = LongReply(static_cast<int32_t>(state.range(0)));
    Models models(static_cast<int32_t>(state.range(0)));
    size_t rounds = 0;
    for (auto _ : state) {
        models.spin->gameStateProxy->curScene = Korvane::Slot::GameScene::Base;
        models.spin->SetData(Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(text));
        models.spin->gameStateProxy->curScene = Korvane::Slot::GameScene::Free;
        const auto reply = models.spin->entity;
        rounds = reply->spinResult->freeGameResult->freeGameOneRoundResult->size();
        for (size_t i = 0; i < rounds; ++i) models.spin->SetData(reply);
        benchmark::DoNotOptimize(models.spin->screenSymbol.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_ParseAndShowEveryFreeRound)->Arg(200)->Arg(480)->Unit(benchmark::kMillisecond);

}  // namespace
