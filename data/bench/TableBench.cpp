// Loading the seventeen data books from their bundles: archive open, book parse, row mapping.
#include "data/CSSettingsV3.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct PackedBook {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The sample table bundles, packed in memory the way the build packs them.
const std::vector<PackedBook>& Books() {
    // Built on the first call and kept for the process, so later calls neither read the folders
    // nor pack again.
    static const std::vector<PackedBook> books = [] {
        std::vector<PackedBook> packed;
        const std::filesystem::path root = engine::Settings::ContentDir() / "bundles";
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            const std::string folder = entry.path().filename().string();
            // Plain files and folders without the prefix are passed over, so the number of books
            // follows from what the content directory holds.
            if (!entry.is_directory() || !folder.starts_with("table_")) continue;
            // Drops the six characters of the prefix: a folder table_level becomes the book level.
            packed.push_back({folder.substr(6), engine::BundleWriter::FromFolder(entry.path()).Build()});
        }
        return packed;
    }();
    return books;
}

// One iteration is a full load of every packed book; counting the rows is kept off the clock.
void BM_LoadSeventeenBooks(benchmark::State& state) {
    // Console output is switched off and the level raised to errors, so that logging adds little
    // to the measured time.
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    int64_t rows = 0;
    for (auto _ : state) {
        // Done in each pass, so that no pass starts from the tables the one before it left.
        CSSettingsV3::Reset();
        for (const PackedBook& book : Books()) {
            auto bundle = engine::AssetBundle::LoadFromMemory(book.bytes, book.name);
            // The first listed asset is taken as the book's text, so each bundle must hold at
            // least one asset; front() on an empty list is undefined.
            const std::vector<std::string> names = bundle->GetAllAssetNames();
            TableManager::AddTable(bundle->LoadAsset<engine::TextAsset>(names.front())->text(), true);
            // Comes after AddTable has taken the text, because unloading with true also destroys
            // the assets loaded from the bundle.
            bundle->Unload(true);
        }
        // Walking the sheets is bookkeeping for the report, not part of loading, so the clock
        // stops here and restarts before the next pass.
        state.PauseTiming();
        // The total is local to this call, so it is counted again whenever the library reruns the
        // function with another iteration count, but not on later passes of the same run.
        if (rows == 0) {
            // Every registered sheet's rows, counted once.
            const auto count = [](auto table) { return static_cast<int64_t>(table->Count()); };
            rows += count(CSSettingsV3::String()) + count(CSSettingsV3::Sound()) + count(CSSettingsV3::Config()) +
                    count(CSSettingsV3::Level()) + count(CSSettingsV3::Level()->Betlevel()) +
                    count(CSSettingsV3::Avatar()) + count(CSSettingsV3::LoginReward()) +
                    count(CSSettingsV3::Resource()) + count(CSSettingsV3::Quests()) +
                    count(CSSettingsV3::Quests()->Daily()) + count(CSSettingsV3::Quests()->Achieve()) +
                    count(CSSettingsV3::Quests()->Content()) + count(CSSettingsV3::ActivityReward()) +
                    count(CSSettingsV3::Store()) + count(CSSettingsV3::Store()->Allstroe()) +
                    count(CSSettingsV3::Store()->Region()) + count(CSSettingsV3::Adv()->Layout()) +
                    count(CSSettingsV3::Adv()->AdvList()) + count(CSSettingsV3::Adv()->AdvsystemList()) +
                    count(CSSettingsV3::Adv()->UrlList()) + count(CSSettingsV3::Game()->Layout()) +
                    count(CSSettingsV3::Game()->GameId()) + count(CSSettingsV3::Shop()->Layout()) +
                    count(CSSettingsV3::Shop()->Product()) + count(CSSettingsV3::Shop()->Package()) +
                    count(CSSettingsV3::Shop()->System()) + count(CSSettingsV3::Shop()->Tag()) +
                    count(CSSettingsV3::Tips()->Loading()) + count(CSSettingsV3::Tips()->Game()) +
                    count(CSSettingsV3::Gamelang()->Ui()) + count(CSSettingsV3::Gamelang()->Help()) +
                    count(CSSettingsV3::SystemString()->String()) + count(CSSettingsV3::Deeplink()->Deeplinkreward());
        }
        state.ResumeTiming();
    }
    // Lets the library report rows per second: 10 iterations over 1,200 rows give 12,000 items.
    state.SetItemsProcessed(state.iterations() * rows);
    // Plain values rather than rates, showing how many books and rows the timing covers.
    state.counters["books"] = static_cast<double>(Books().size());
    state.counters["rows"] = static_cast<double>(rows);
    CSSettingsV3::Reset();
}
BENCHMARK(BM_LoadSeventeenBooks)->Unit(benchmark::kMillisecond);

}  // namespace
