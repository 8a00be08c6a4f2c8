#include "core/Listener.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/StateSetting.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace SlotBench {

constexpr const char* ON_SPIN_DOWN = "UIEvent.ON_SPIN_DOWN";
constexpr const char* ON_STOP = "ReelEvent.ON_STOP";

// A mediator-like listener with one handler for the spin notice.
struct ReelMediator {
    int heard = 0;
    void OnSpinDown() { ++heard; }
};

// A flow command with two handlers, as the base-game commands have.
struct FlowCmd : Korvane::ICommand {
    int heard = 0;
    void Execute(engine::Behaviour*) override {}
    void OnSpinDown() { ++heard; }
    void OnStop() { ++heard; }
};

}  // namespace SlotBench

ENGINE_TYPE(SlotBench::ReelMediator, "SlotBench.ReelMediator") {
    type.Method("OnSpinDown", &SlotBench::ReelMediator::OnSpinDown,
                {MessageListenerAttribute(SlotBench::ON_SPIN_DOWN)});
}
ENGINE_TYPE(SlotBench::FlowCmd, "SlotBench.FlowCmd") {
    type.Base<Korvane::ICommand>()
        .Method("OnSpinDown", &SlotBench::FlowCmd::OnSpinDown, {MessageListenerAttribute(SlotBench::ON_SPIN_DOWN)})
        .Method("OnStop", &SlotBench::FlowCmd::OnStop, {MessageListenerAttribute(SlotBench::ON_STOP)});
}

namespace {

// One notice reaching the 200 mediators and views of a busy slot scene.
void BM_BroadcastTo200Listeners(benchmark::State& state) {
    auto bus = std::make_shared<Listener>();
    std::vector<SlotBench::ReelMediator> mediators(200);
    for (auto& mediator : mediators) bus->AddListener(&mediator);
    for (auto _ : state) benchmark::DoNotOptimize(bus->Broadcast(SlotBench::ON_SPIN_DOWN));
    state.counters["listeners"] = 200;
}
BENCHMARK(BM_BroadcastTo200Listeners)->Unit(benchmark::kMicrosecond);

// Entering a state and leaving it: every command of the state re-binds its handlers (Reset), then
// drops them (Sleep), with 200 other listeners on the bus.
void BM_RebindAStatesCommands(benchmark::State& state) {
    auto bus = std::make_shared<Listener>();
    std::vector<SlotBench::ReelMediator> mediators(200);
    for (auto& mediator : mediators) bus->AddListener(&mediator);
    Korvane::Slot::StateSetting setting;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto cmd = std::make_shared<SlotBench::FlowCmd>();
        cmd->listener = bus;
        setting.commands.push_back(cmd);
    }
    for (auto _ : state) {
        setting.Reset();
        setting.Sleep();
    }
    state.counters["commands"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RebindAStatesCommands)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
