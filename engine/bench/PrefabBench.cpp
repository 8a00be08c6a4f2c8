/*
 * Times the steps from prefab text to live objects: the JSON parse alone, the parse into a prefab,
 * the full load, and the copying of a loaded prefab. All four use the same generated board and
 * report time per object, so their results can be compared directly. Load and instantiate create
 * objects in each iteration and destroy them with the timer paused, so the next iteration does not
 * start with leftovers.
 */
#include "engine/assets/SceneFile.h"
#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace prefabbench {

// Mixes numbers, a string, a vector, and references to an object and to a component, so a load has
// to convert several kinds of field.
class Tile : public engine::Behaviour {
public:
    int32_t index = 0;
    float weight = 0;
    std::string label;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> neighbour;
    engine::Ref<engine::Transform> anchor;
};

}  // namespace prefabbench

// The type name and the field names are the ones TilePrefab writes into the text, so a rename has
// to be made in both places.
ENGINE_TYPE(prefabbench::Tile, "Bench.Tile") {
    using prefabbench::Tile;
    type.Base<engine::Behaviour>()
        .Field("index", &Tile::index)
        .Field("weight", &Tile::weight)
        .Field("label", &Tile::label)
        .Field("offset", &Tile::offset)
        .Field("neighbour", &Tile::neighbour)
        .Field("anchor", &Tile::anchor);
}

namespace {

constexpr int kRows = 40;
constexpr int kColumns = 24;  // 1 root + 40 rows + 40 * 24 tiles = 1,001 objects

// A root with rows of tiles; each tile names its row's first tile and its row.
std::string TilePrefab() {
    std::string text = R"({"root": {"name": "Board", "children": [)";
    for (int row = 0; row < kRows; ++row) {
        if (row) text += ',';
        // Doubled braces are fmt's escape for a literal brace. The strings appended without fmt
        // use single ones.
        text += fmt::format(R"({{"name": "Row{}", "children": [)", row);
        for (int column = 0; column < kColumns; ++column) {
            if (column) text += ',';
            // The index runs on across rows: column 3 of row 2 gets 2 * 24 + 3 = 51, position [3,
            // 2, 0] and the neighbour Board/Row2/T0.
            text += fmt::format(
                R"({{"name": "T{0}", "transform": {{"localPosition": [{0}, {1}, 0]}}, "components": [{{"type": "Bench.Tile",
                "fields": {{"index": {2}, "weight": 0.5, "label": "tile", "offset": [1, 2, 3],
                            "neighbour": {{"ref": "Board/Row{1}/T0"}}, "anchor": {{"ref": "Board/Row{1}"}}}}}}]}})",
                column, row, row * kColumns + column);
        }
        text += "]}";
    }
    // Closes the children array, the root object and the outer object, in that order.
    text += "]}}";
    return text;
}

constexpr double kObjects = 1 + kRows + kRows * kColumns;

// Console output would add to the measured time, and a manual clock makes a Tick independent of
// how long the iteration took.
void SetUpEngine() {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    engine::Engine::UseManualClock(0.25f);
}

// An inverted rate is seconds per object: 10 iterations in 20 ms give 0.02 / 10,010, about 2
// microseconds.
void PerObject(benchmark::State& state) {
    state.counters["per_object"] = benchmark::Counter(kObjects * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The JSON parse alone, for scale.
void BM_PrefabJsonOnly(benchmark::State& state) {
    const std::string text = TilePrefab();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    PerObject(state);
}
BENCHMARK(BM_PrefabJsonOnly)->Unit(benchmark::kMillisecond);

void BM_PrefabParse(benchmark::State& state) {
    SetUpEngine();
    const std::string text = TilePrefab();
    for (auto _ : state) benchmark::DoNotOptimize(engine::SceneFile::ParsePrefab(text, "board.prefab"));
    PerObject(state);
}
BENCHMARK(BM_PrefabParse)->Unit(benchmark::kMillisecond);

void BM_PrefabLoad(benchmark::State& state) {
    SetUpEngine();
    const std::string text = TilePrefab();
    for (auto _ : state) {
        auto board = engine::PrefabFile::Load(text, "board.prefab");
        benchmark::DoNotOptimize(board.get());
        // Teardown is not part of loading, so the timer stops for it. The Tick belongs here too,
        // or destroyed objects would pile up over the iterations.
        state.PauseTiming();
        board.reset();
        engine::Engine::Tick();  // frees what was destroyed
        state.ResumeTiming();
    }
    PerObject(state);
}
BENCHMARK(BM_PrefabLoad)->Unit(benchmark::kMillisecond);

void BM_PrefabInstantiate(benchmark::State& state) {
    SetUpEngine();
    auto board = engine::PrefabFile::Load(TilePrefab(), "board.prefab");
    for (auto _ : state) {
        engine::GameObject* copy = engine::Object::Instantiate(*board);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        engine::Engine::Tick();
        state.ResumeTiming();
    }
    PerObject(state);
    // Releases the prefab before the reset, so it does not outlive the engine state it was loaded
    // into.
    board.reset();
    engine::Engine::Reset();
}
BENCHMARK(BM_PrefabInstantiate)->Unit(benchmark::kMillisecond);

}  // namespace
