/*
 * Loads the table list and then the tables it names from a test server, and checks progress,
 * request order, failures and what ends up registered. GameSettings holds the list and must be
 * loaded first, because TableManager takes names and versions from it. Tables are fetched three at
 * a time, and a broken one does not stop the others. However many tables fail, the failure
 * callback runs once and the manager does not count as loaded.
 */
#include "data/CSSettingsV3.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LoaderManager.h"
#include "data/tests/DataTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Common::Settings::TablesV3::NullableRow;

// The number is written as a JSON string, so tests compare Value with text such as "7".
std::string ConfigBook(int32_t value) {
    return R"({"ClassName": "#config", "Rows": [{"Id": 3, "Value": ")" + std::to_string(value) + R"("}]})";
}

class TableLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::StartTables(server_.Root());
        // Both vectors grow together, so entry i of one belongs to entry i of the other. That ties
        // each progress step to the requests the server had seen by then.
        TableManager::OnLoadingProgress() += [this](float progress) {
            progress_.push_back(progress);
            requestsAtProgress_.push_back(server_.Count());
        };
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture does.
        TableManager::OnLoadingProgress().Clear();
        datatest::StopTables();
    }

    // Runs the settings-list load, then the table load, recording progress and failures.
    void LoadAll() {
        bool listDone = false;
        // The coroutine reads its captures through this lambda object, so the lambda must stay
        // alive in a named local until the load is done.
        auto list = [&]() -> engine::Coroutine {
            co_yield GameSettings::Load("gamesettings.txt", [this] { ++listFails_; });
            listDone = true;
        };
        CoroutineV2::StartCoroutine(list());
        ASSERT_TRUE(datatest::RunUntil([&] { return listDone; }));
        // Without a list the table load is not started, so a list failure leaves tableFails_
        // alone.
        if (!GameSettings::IsLoaded()) return;
        auto tables = TableManager::LoadTables([this] { ++tableFails_; });
        tables->Start(nullptr);
        ASSERT_TRUE(datatest::RunUntil([&] { return tables->isDone(); }));
    }

    datatest::StorageServer server_;
    std::vector<float> progress_;
    std::vector<int> requestsAtProgress_;
    int listFails_ = 0;
    int tableFails_ = 0;
};

TEST_F(TableLoadTest, SevenTablesLoadInBatchesOfThreeAndOneFailureFailsTheLoadOnce) {
    // Seven tables give batches of 3, 3 and 1. In the file name the leading # and the part from
    // the dot on are dropped: "#config" becomes config and "a.b" becomes a.
    server_.Put("gamesettings.txt", R"({"Preload": {"x": 1}, "Tables": {
        "#config": {"Version": 4}, "a.b": {"Version": 1, "LoadType": "CacheOrDownload"}, "t3": {"Version": 1},
        "t4": {"Version": 1}, "t5": {"Version": 1, "LoadType": 1}, "t6": {"Version": 1}, "#sound": {"Version": 9}}})");
    server_.PutTable("config", ConfigBook(7));
    server_.PutTable("a", R"({"ClassName": "#unknown_book", "Rows": [{"Id": 1}]})");
    for (const char* name : {"t4", "t5", "t6"}) server_.PutTable(name, R"({"ClassName": "#nothing"})");
    server_.PutTable("sound", R"({"ClassName": "#sound", "Rows": [{"Id": 1001, "Path": "Sound/click", "Type": 1}]})");
    // t3 is missing: a 404.
    LoadAll();

    EXPECT_EQ(listFails_, 0);
    EXPECT_EQ(progress_, (std::vector<float>{0.0f, 3.0f / 7.0f, 6.0f / 7.0f, 1.0f}));
    // The list request, then exactly one batch per progress step.
    EXPECT_EQ(requestsAtProgress_, (std::vector<int>{1, 4, 7, 8}));
    // t3 fails in the first batch, yet the later batches are still requested and the tables that
    // did read stay available.
    EXPECT_EQ(tableFails_, 1);
    EXPECT_FALSE(TableManager::IsLoaded());
    EXPECT_EQ(CSSettingsV3::Config()->Item(3)->Value, "7");
    EXPECT_EQ(CSSettingsV3::Sound()->Item(1001)->Path, "Sound/click");
    EXPECT_EQ(TableManager::Count(), 2);  // unknown book classes register nothing

    const std::vector<std::string> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 8u);
    const std::string list = requests[0];
    ASSERT_TRUE(list.starts_with("/gamesettings.txt?v="));
    const int64_t seconds = std::stoll(list.substr(list.find('=') + 1));
    // The list has no version of its own and is asked for with the current seconds; the margin
    // covers time passing during the test.
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(LoaderManager::NowSeconds()), 5.0);
    // Each batch is in flight at once, so its requests arrive in any order.
    auto batch = [&](size_t first, size_t count) {
        std::set<std::string> paths(requests.begin() + first, requests.begin() + first + count);
        return paths;
    };
    EXPECT_EQ(batch(1, 3), (std::set<std::string>{"/tables/config_Android.vexpak?v=4", "/tables/a_Android.vexpak?v=1",
                                                  "/tables/t3_Android.vexpak?v=1"}));
    EXPECT_EQ(batch(4, 3), (std::set<std::string>{"/tables/t4_Android.vexpak?v=1", "/tables/t5_Android.vexpak?v=1",
                                                  "/tables/t6_Android.vexpak?v=1"}));
    EXPECT_EQ(requests[7], "/tables/sound_Android.vexpak?v=9");
}

TEST_F(TableLoadTest, AnEmptyListLoadsAtOnceAndAMissingListFails) {
    server_.Put("gamesettings.txt", R"({"Tables": {}})");
    LoadAll();
    // With no tables there are no batches, so progress goes straight from 0 to 1.
    EXPECT_EQ(progress_, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(TableManager::IsLoaded());
    EXPECT_EQ(tableFails_, 0);

    // Tables without a list fail.
    GameSettings::Reset();
    auto tables = TableManager::LoadTables([this] { ++tableFails_; });
    tables->Start(nullptr);
    // No frame is run by the test after Start, so the failure must be reported during that call.
    EXPECT_EQ(tableFails_, 1);
    EXPECT_FALSE(TableManager::IsLoaded());

    server_.Put("gamesettings.txt", "not json");
    // The first LoadAll succeeded and Reset cleared its list, so the null instance below shows
    // that unreadable text leaves no list behind.
    LoadAll();
    EXPECT_EQ(listFails_, 1);
    EXPECT_FALSE(GameSettings::IsLoaded());
    EXPECT_EQ(GameSettings::Instance(), nullptr);
}

TEST_F(TableLoadTest, ABookThatDoesNotReadOrRepeatsAnIdFailsOnlyItsTable) {
    // Of these six tables config alone is sound.
    server_.Put("gamesettings.txt", R"({"Tables": {"config": {"Version": 1}, "level": {"Version": 1},
                                                  "avatar": {"Version": 1}, "notabundle": {"Version": 1},
                                                  "rowsnumber": {"Version": 1}, "halfid": {"Version": 1}}})");
    server_.PutTable("config", ConfigBook(1));
    // The other books fail in different ways: a repeated id, Rows that is no array, a fractional
    // id, JSON cut short, and a file that is no bundle.
    server_.PutTable("level", R"({"ClassName": "#level", "Rows": [{"Id": 1}, {"Id": 1}]})");
    server_.PutTable("rowsnumber", R"({"ClassName": "#level", "Rows": 5})");
    server_.PutTable("halfid", R"({"ClassName": "#level", "Rows": [{"Id": 1.5}]})");
    server_.PutTable("avatar", R"({"ClassName": "#avatar", "Rows": [)");
    server_.Put("tables/notabundle_Android.vexpak", "plain text");
    LoadAll();
    // Five tables fail, but the callback still counts one.
    EXPECT_EQ(tableFails_, 1);
    EXPECT_FALSE(TableManager::IsLoaded());
    EXPECT_TRUE(TableManager::ContainsTable("#config"));
    EXPECT_FALSE(TableManager::ContainsTable("#level"));
    EXPECT_FALSE(TableManager::ContainsTable("#avatar"));
}

}  // namespace
