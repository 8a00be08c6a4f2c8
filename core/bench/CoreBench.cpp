/*
 * Times three operations of the core library with Google Benchmark: broadcasting a message to 200
 * listeners, binding and unbinding an object with six handlers, and injecting an object with
 * twenty tagged fields. The ENGINE_TYPE blocks attach message names and injection tags to plain
 * structs, and the field paths in kBenchMap repeat the registered type and field names, so a
 * rename has to be made in both places. Each benchmark does its setup and a warm-up round first,
 * then reads the shared allocation counter, runs the timed loop and reports the allocations per
 * iteration.
 */
#include "core/IListener.h"
#include "core/ILogger.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/Listener.h"
#include "core/MessageListenerAttribute.h"
#include "core/XMLParser.h"

#include "engine/bench/support/ReplaceAllocation.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

using benchsupport::allocations;

namespace CoreBench {

// One template yields a distinct type for each N, so s0 to s8 of Wired ask for nine different
// types, each with a registration of its own.
template <int N>
struct Service {
    int uses = N;
};

struct View {
    int ticks = 0;
    void OnTick() { ++ticks; }
};

// A slot command: its handlers are bound at every state entry and unbound when its job is done.
struct Command {
    // Shared by the six handlers, so each has a visible effect without needing state of its own.
    int calls = 0;
    void OnSpin() { ++calls; }
    void OnStop() { ++calls; }
    void OnWin() { ++calls; }
    void OnFeature() { ++calls; }
    void OnRefresh() { ++calls; }
    void OnCredit() { ++calls; }
};

// Twenty tagged fields: ten shared objects, a logger, seven values and two value lists.
struct Wired {
    std::shared_ptr<Service<0>> s0;
    std::shared_ptr<Service<1>> s1;
    std::shared_ptr<Service<2>> s2;
    std::shared_ptr<Service<3>> s3;
    std::shared_ptr<Service<4>> s4;
    std::shared_ptr<Service<5>> s5;
    std::shared_ptr<Service<6>> s6;
    std::shared_ptr<Service<7>> s7;
    std::shared_ptr<Service<8>> s8;
    // Declared by interface; kBenchMap binds IListener to Listener.
    std::shared_ptr<IListener> listener;
    // Tagged inject-as-value although it is an object; kBenchMap names its implementation among
    // the type bindings, not among the primitive values.
    std::shared_ptr<ZentIoC::ILogger> logger;
    std::string host;
    int32_t port = 0;
    int32_t mathPort = 0;
    float ratio = 0;
    double scale = 0;
    bool enabled = false;
    // Needs 64 bits: the map supplies 9000000000, above the 32-bit maximum of 2147483647.
    int64_t limit = 0;
    std::vector<int32_t> lines;
    std::vector<std::string> names;
};

}  // namespace CoreBench

using namespace CoreBench;

ENGINE_TYPE(CoreBench::Service<0>, "CoreBench.Service0") {}
ENGINE_TYPE(CoreBench::Service<1>, "CoreBench.Service1") {}
ENGINE_TYPE(CoreBench::Service<2>, "CoreBench.Service2") {}
ENGINE_TYPE(CoreBench::Service<3>, "CoreBench.Service3") {}
ENGINE_TYPE(CoreBench::Service<4>, "CoreBench.Service4") {}
ENGINE_TYPE(CoreBench::Service<5>, "CoreBench.Service5") {}
ENGINE_TYPE(CoreBench::Service<6>, "CoreBench.Service6") {}
ENGINE_TYPE(CoreBench::Service<7>, "CoreBench.Service7") {}
ENGINE_TYPE(CoreBench::Service<8>, "CoreBench.Service8") {}
ENGINE_TYPE(CoreBench::View, "CoreBench.View") {
    type.Method("OnTick", &View::OnTick, {MessageListenerAttribute("UIEvent.ON_TICK")});
}
// OnCredit listens to UIEvent.ON_TICK, the message View also handles, so binding a Command joins a
// message with many handlers as well as five that no View listens to.
ENGINE_TYPE(CoreBench::Command, "CoreBench.Command") {
    type.Method("OnSpin", &Command::OnSpin, {MessageListenerAttribute("UIEvent.ON_SPIN_DOWN")})
        .Method("OnStop", &Command::OnStop, {MessageListenerAttribute("UIEvent.ON_STOP")})
        .Method("OnWin", &Command::OnWin, {MessageListenerAttribute("UIEvent.ON_WIN")})
        .Method("OnFeature", &Command::OnFeature, {MessageListenerAttribute("UIEvent.ON_FEATURE")})
        .Method("OnRefresh", &Command::OnRefresh, {MessageListenerAttribute("UIEvent.REFRESH_CBW")})
        .Method("OnCredit", &Command::OnCredit, {MessageListenerAttribute("UIEvent.ON_TICK")});
}
ENGINE_TYPE(CoreBench::Wired, "CoreBench.Wired") {
    type.Field("s0", &Wired::s0, {{"inject"}})
        .Field("s1", &Wired::s1, {{"inject"}})
        .Field("s2", &Wired::s2, {{"inject"}})
        .Field("s3", &Wired::s3, {{"inject"}})
        .Field("s4", &Wired::s4, {{"inject"}})
        .Field("s5", &Wired::s5, {{"inject"}})
        .Field("s6", &Wired::s6, {{"inject"}})
        .Field("s7", &Wired::s7, {{"inject"}})
        .Field("s8", &Wired::s8, {{"inject"}})
        .Field("listener", &Wired::listener, {{"inject"}})
        .Field("logger", &Wired::logger, {{"inject-as-value"}})
        .Field("host", &Wired::host, {{"inject-as-value"}})
        .Field("port", &Wired::port, {{"inject-as-value"}})
        .Field("mathPort", &Wired::mathPort, {{"inject-as-value"}})
        .Field("ratio", &Wired::ratio, {{"inject-as-value"}})
        .Field("scale", &Wired::scale, {{"inject-as-value"}})
        .Field("enabled", &Wired::enabled, {{"inject-as-value"}})
        .Field("limit", &Wired::limit, {{"inject-as-value"}})
        .Field("lines", &Wired::lines, {{"inject-as-value"}})
        .Field("names", &Wired::names, {{"inject-as-value"}});
}

namespace {

// The values cover different text forms: a group separator in 1,000.5, a capitalized True, an
// integer beyond 32 bits, and lists of numbers and of strings.
const char* kBenchMap = R"(<InjectMap>
  <BindMaps>
    <BindMap><bind>ZentIoC.IParsable</bind><to>DummyParser</to></BindMap>
    <BindMap><bind>ZentIoC.ILogger</bind><to>DummyLogger</to></BindMap>
    <BindMap><bind>IListener</bind><to>Listener</to></BindMap>
  </BindMaps>
  <PrimitiveMaps>
    <PrimitiveMap><fieldPath>Injector.unused</fieldPath><fieldValue>0</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.host</fieldPath><fieldValue>127.0.0.1</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.port</fieldPath><fieldValue>7788</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.mathPort</fieldPath><fieldValue>7789</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.ratio</fieldPath><fieldValue>0.25</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.scale</fieldPath><fieldValue>1,000.5</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.enabled</fieldPath><fieldValue>True</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>CoreBench.Wired.limit</fieldPath><fieldValue>9000000000</fieldValue></PrimitiveMap>
  </PrimitiveMaps>
  <PrimitiveArrayMaps>
    <PrimitiveArrayMap><fieldPath>Injector.plugins</fieldPath><fieldValue/></PrimitiveArrayMap>
    <PrimitiveArrayMap><fieldPath>CoreBench.Wired.lines</fieldPath>
      <fieldValue><value>1</value><value>2</value><value>3</value></fieldValue></PrimitiveArrayMap>
    <PrimitiveArrayMap><fieldPath>CoreBench.Wired.names</fieldPath>
      <fieldValue><value>reels</value><value>paylines</value></fieldValue></PrimitiveArrayMap>
  </PrimitiveArrayMaps>
</InjectMap>)";

// Takes the counter's growth since before and lets kAvgIterations divide it by the iteration
// count: 2000 allocations over 1000 iterations show as 2. The right side of the assignment is
// evaluated first, so creating the counter entry is not counted.
void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_BroadcastTo200Listeners(benchmark::State& state) {
    Listener bus;
    // Sized once and not resized afterwards, because the bus is given the address of each element
    // and a reallocation would move them.
    std::vector<View> views(200);
    for (View& view : views) bus.AddListener(&view);
    // One broadcast ahead of the counter reading keeps any first-time setup out of the reported
    // figure.
    bus.Broadcast("UIEvent.ON_TICK");
    uint64_t before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(bus.Broadcast("UIEvent.ON_TICK"));
    ReportAllocations(state, before);
}
BENCHMARK(BM_BroadcastTo200Listeners);

// The 200 views stay bound throughout, so the command's ON_TICK handler is added to and removed
// from a crowded message rather than an empty bus.
void BM_BindAndUnbindCommandHandlers(benchmark::State& state) {
    Listener bus;
    std::vector<View> views(200);
    for (View& view : views) bus.AddListener(&view);
    Command command;
    // A full bind and unbind round before counting, which leaves the command unbound as the loop
    // expects to find it.
    bus.AddListener(&command);
    bus.RemoveListener(&command);
    uint64_t before = allocations.load();
    for (auto _ : state) {
        bus.AddListener(&command);
        bus.RemoveListener(&command);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BindAndUnbindCommandHandlers);

// The library may call this function several times while it settles on an iteration count, so the
// scene is created and torn down within each call.
void BM_InjectTwentyFields(benchmark::State& state) {
    engine::GameObject* scene = engine::GameObject::Create("SlotScene");
    // The XML is parsed here, outside the timed loop, so the figures cover injection only.
    scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(kBenchMap)};
    Wired wired;
    // Two warm-up rounds: the second already runs on fields that were filled before, which is the
    // state every timed call sees.
    Injector::Inject(&wired);
    Injector::Inject(&wired);
    uint64_t before = allocations.load();
    for (auto _ : state) Injector::Inject(&wired);
    ReportAllocations(state, before);
    // The two lists are the vector fields lines and names.
    state.SetLabel("payload: 2 new value lists per call");
    // Cleanup comes after the report so that it is not counted, and the injector is released while
    // the scene and its setting container still exist.
    Injector::Release();
    engine::Object::DestroyImmediate(scene);
}
BENCHMARK(BM_InjectTwentyFields);

}  // namespace
