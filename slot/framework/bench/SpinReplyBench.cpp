#include "core/Listener.h"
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

constexpr int32_t kRounds = 200;

// The sample title with a free game of 200 rounds, so one reply carries them all.
const slotmath::SlotGame& LongFreeGame() {
    static const slotmath::SlotGame game = [] {
        std::ifstream in(CASINO_CONTENT_DIR "/devserver/slots/sample25.json");
        nlohmann::json math = nlohmann::json::parse(in);
        math["freeGame"]["maxRound"] = kRounds;
        math["luckyDraw"][0]["rounds"] = kRounds;
        return slotmath::SlotGame(slotmath::SlotMath::Parse(math));
    }();
    return game;
}

// A spin reply whose base round triggers the 200 rounds, as the slot server writes it.
const std::string& LongReply() {
    static const std::string text = [] {
        const slotmath::SlotGame& game = LongFreeGame();
        const slotmath::Stake stake{2, 1};
        for (uint64_t seed = 1;; ++seed) {
            slotmath::SpinRandom random(seed);
            slotmath::SpinOutcome outcome;
            game.Spin(random, stake, outcome);
            if (!outcome.triggered) continue;
            game.PlayFree(random, stake, 0, outcome.free);
            outcome.waitingForPick = false;
            auto result = slotmath::wire::SpinResult(outcome.TotalWin(), slotmath::wire::BaseGameResult(game, outcome),
                                                     slotmath::wire::FreeGameResult(game, outcome.free, outcome.base.Win()));
            return slotmath::wire::SpinResponseEntity(std::move(result), "seq-" + std::to_string(seed), 0, 0,
                                                      outcome.TotalWin())
                .dump();
        }
    }();
    return text;
}

// A spin model on its own: the init reply's strips, a bus, the free scene after the base round.
struct Models {
    std::shared_ptr<Korvane::Slot::InitProxy> init = std::make_shared<Korvane::Slot::InitProxy>();
    std::shared_ptr<Korvane::Slot::SpinProxy> spin = std::make_shared<Korvane::Slot::SpinProxy>();
    Models() {
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slotmath::wire::InitResponseEntity(LongFreeGame().Math(), 0, 1, slotmath::wire::Json::array(), "").dump());
        spin->initProxy = init;
        spin->gameStateProxy = std::make_shared<Korvane::Slot::GameStateProxy>();
        spin->gameStateProxy->curState = Korvane::Slot::GameState::Spin;
        spin->listener = std::make_shared<Listener>();
    }
};

void BM_ParseFreeGameReply(benchmark::State& state) {
    const std::string& text = LongReply();
    for (auto _ : state)
        benchmark::DoNotOptimize(Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseFreeGameReply)->Unit(benchmark::kMillisecond);

// The reply read into its records, shown as the base round and then stepped through every round.
void BM_ParseAndShowEveryFreeRound(benchmark::State& state) {
    const std::string& text = LongReply();
    Models models;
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
BENCHMARK(BM_ParseAndShowEveryFreeRound)->Unit(benchmark::kMillisecond);

}  // namespace
