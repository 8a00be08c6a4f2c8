// The replay's data file read by the shared providers: a file without one of its format's lists is
// no replay file and is refused, and an index that cannot be written is raised, not passed over.
#include "bingo/common/math/BallBonusJsonDataProvider.h"
#include "bingo/common/tests/ReplayFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using BingoMath::EmulatorDataSourcePath;
using BingoMath::EmulatorProvider::BallBonusJsonDataProvider;
using BingoMath::EmulatorProvider::JsonDataProviderBase;
using BingoMath::EmulatorProvider::MultiplierJsonDataProvider;
using nlohmann::json;

constexpr int64_t kMachine = 3;

// One play of a whole file, every list present.
json WholeFile() {
    bingotest::RecordedPlay play;
    play.cards.assign(60, 1);
    play.dealt.assign(30, 2);
    play.extra.assign(12, 3);
    play.wild.assign(12, false);
    play.free.assign(12, false);
    play.multipliers.assign(12, 0);
    return bingotest::ReplayData(true, {play});
}

// The providers of the two formats: the bonus numbers alone (Quenmoor's, Birrolet's), and with
// each game's multiplier set (Tovenar's, Fennick's, Mirazel's).
std::unique_ptr<JsonDataProviderBase> Open(bool multipliers, const bingotest::ReplayFiles& files) {
    EmulatorDataSourcePath paths = EmulatorDataSourcePath::ForMachine(files.machine, files.root);
    if (multipliers) return std::make_unique<MultiplierJsonDataProvider>(std::move(paths));
    return std::make_unique<BallBonusJsonDataProvider>(std::move(paths));
}

TEST(ReplayDataFile, AFileWithoutOneOfItsFormatsListsIsRefused) {
    struct Case {
        const char* without;  // nullptr: the file as "{}"
        bool refusedWithoutMultipliers;
    };
    const Case cases[] = {
        {nullptr, true},         {"EmulatorDatas", true}, {"CardNumberSet", true},
        {"NormalBallSet", true}, {"ExtraBallSet", true},  {"WildBallSet", true},
        {"FreeBallSet", true},   {"BonusDataSet", true},  {"MultiplierSet", false},
    };
    for (const bool multipliers : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.without ? c.without : "{}") + (multipliers ? ", multipliers" : "");
            const bingotest::ReplayFiles files("replay-lists", kMachine);
            json data = WholeFile();
            if (c.without) {
                data.erase(c.without);
            } else {
                data = json::object();
            }
            files.Write(data);
            if (multipliers || c.refusedWithoutMultipliers) {
                EXPECT_THROW(Open(multipliers, files), std::runtime_error) << what;
            } else {
                EXPECT_EQ(Open(multipliers, files)->Datas().size(), 1u) << what;
            }
        }
    }
    // A list that is null, or no list, is refused as an absent one is.
    const bingotest::ReplayFiles files("replay-lists", kMachine);
    for (const json& value : {json(nullptr), json::object()}) {
        json data = WholeFile();
        data["NormalBallSet"] = value;
        files.Write(data);
        EXPECT_THROW(Open(false, files), std::runtime_error) << value.dump();
    }
    files.Write(WholeFile());
    EXPECT_EQ(Open(true, files)->Datas().size(), 1u);
}

TEST(ReplayDataFile, AnIndexThatCannotBeWrittenIsRaised) {
    const bingotest::ReplayFiles files("replay-index", kMachine);
    files.Write(WholeFile(), 0);
    auto provider = Open(false, files);
    provider->SetCurrentDataIndex(1);
    EXPECT_EQ(files.StoredIndex(), 1);
    // The index's place taken by a folder: the new index cannot be moved there.
    std::filesystem::remove(files.Folder() / "DataIndex.json");
    std::filesystem::create_directory(files.Folder() / "DataIndex.json");
    EXPECT_THROW(provider->SetCurrentDataIndex(2), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(files.Folder() / "DataIndex.json.tmp"));
    // Nor written beside it.
    std::filesystem::remove(files.Folder() / "DataIndex.json");
    std::filesystem::create_directory(files.Folder() / "DataIndex.json.tmp");
    EXPECT_THROW(provider->SetCurrentDataIndex(3), std::runtime_error);
}

}  // namespace
