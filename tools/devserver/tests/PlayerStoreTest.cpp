#include "tools/devserver/PlayerStore.h"

#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The query plan SQLite picks for `sql` in the store file, one detail a line.
std::string StoredPlanOf(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &query, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    std::string plan;
    while (sqlite3_step(query) == SQLITE_ROW)
        plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 3))) + "\n";
    sqlite3_finalize(query);
    sqlite3_close(db);
    return plan;
}

void ExecIn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

struct SlotRoundStatement {
    const char* name;
    const char* sql;
};
constexpr SlotRoundStatement kSlotRoundStatements[] = {
    {"the resend look-up", devserver::kSlotRoundByRequestSql},
    {"the recovery look-up", devserver::kSlotRoundBySeqSql},
    {"the latest round on a machine", devserver::kLastSlotRoundOnMachineSql},
    {"the latest round on any machine", devserver::kLastSlotRoundSql},
};

// Every look-up a round makes reads an index, never the whole table, and needs no sort.
void ExpectIndexedSlotLookUps(const std::filesystem::path& file) {
    for (const auto& statement : kSlotRoundStatements) {
        const std::string plan = StoredPlanOf(file, statement.sql);
        EXPECT_NE(plan.find("USING"), std::string::npos) << statement.name << ":\n" << plan;
        EXPECT_EQ(plan.find("SCAN slot_rounds"), std::string::npos) << statement.name << ":\n" << plan;
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << statement.name << ":\n" << plan;
    }
}

TEST(PlayerStoreTest, ASlotRoundsLookUpsReadAnIndexWhateverTheHistory) {
    const std::filesystem::path file = engine::testing::FreshFolder("devserver-store-plans") / "players.sqlite";
    {
        devserver::PlayerStore store(file);
        const devserver::PlayerAccount player = store.Create("guest:plans", 1, 1000, {}, "Guest{0}");
        for (int i = 0; i < 50; ++i) {
            const devserver::SlotRound round{store.NextSlotSeq(),
                                             i % 2 ? "A" : "B",
                                             "sn-" + std::to_string(i),
                                             "spin",
                                             1,
                                             0,
                                             1000,
                                             1000,
                                             "{}",
                                             "{}"};
            ASSERT_TRUE(store.ApplySlotRound(player.ssid, round));
        }
        ASSERT_TRUE(store.FindSlotRound(player.ssid, "A", "sn-7"));
        EXPECT_EQ(store.LastSlotRound(player.ssid, "B")->requestSN, "sn-48");
        EXPECT_EQ(store.LastSlotRound(player.ssid, "")->requestSN, "sn-49");
    }
    ExecIn(file, "ANALYZE");
    ExpectIndexedSlotLookUps(file);
}

TEST(PlayerStoreTest, AStoreWithoutTheLatestRoundIndexesGainsThemWhenOpened) {
    const std::filesystem::path file = engine::testing::FreshFolder("devserver-store-upgrade") / "players.sqlite";
    { devserver::PlayerStore store(file); }
    // A file as earlier stores wrote it: no index for the latest round.
    ExecIn(file, "DROP INDEX IF EXISTS slot_rounds_last_machine; DROP INDEX IF EXISTS slot_rounds_last;");
    { devserver::PlayerStore store(file); }
    ExpectIndexedSlotLookUps(file);
}

// A store starts empty only where there was no file; a file cut to no bytes, or one that is no
// database, is refused with a clear error and left as it was, so a restore can still find it.
TEST(PlayerStoreTest, AnEmptyStoreStartsOnlyWhereThereWasNoFile) {
    const std::filesystem::path folder = engine::testing::FreshFolder("devserver-store-start");
    const struct {
        const char* name;
        std::string bytes;    // the file before the store opens; none for "missing"
        const char* refusal;  // in the error; none: the store opens
    } cases[] = {
        {"missing", {}, nullptr},
        {"zero bytes", "", "is empty (0 bytes)"},
        {"no database", std::string(8192, 'x'), "not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder / (std::string(c.name) + ".sqlite");
        if (c.refusal) std::ofstream(file, std::ios::binary) << c.bytes;
        if (!c.refusal) {
            {
                devserver::PlayerStore store(file);
                store.Create("guest:device", 1, 100, {}, "Player{0}");
            }
            devserver::PlayerStore again(file);
            EXPECT_TRUE(again.FindByIdentity("guest:device").has_value()) << "a store where there was none";
            continue;
        }
        try {
            devserver::PlayerStore store(file);
            ADD_FAILURE() << "the store opened";
        } catch (const devserver::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(std::filesystem::file_size(file), c.bytes.size()) << "the file is left as it was";
    }
}

// Works committed together land together, except a work that throws: its own writes, its nested
// transaction's included, are undone, and only it gets an error.
TEST(PlayerStoreTest, WorksCommittedTogetherLandExceptTheOneThatThrows) {
    const std::filesystem::path file = engine::testing::FreshFolder("devserver-store-group") / "players.sqlite";
    std::vector<int64_t> ssids;
    std::vector<std::exception_ptr> errors;
    {
        devserver::PlayerStore store(file);
        for (int i = 0; i < 4; ++i)
            ssids.push_back(store.Create("guest:group-" + std::to_string(i), 1, 1000, {}, "Guest{0}").ssid);
        const auto round = [&](const std::string& serial, int64_t before) {
            return devserver::SlotRound{store.NextSlotSeq(), "A", serial, "spin", 1, 10, before, 990, "{}", "{}"};
        };
        const std::vector<std::function<void()>> works = {
            [&] { store.SetCredit(ssids[0], 100); },
            [&] {
                store.SetCredit(ssids[1], 200);
                throw std::runtime_error("a work failed");
            },
            // The round's credit check fails inside its own transaction, nested in the group's.
            [&] { store.ApplySlotRound(ssids[2], round("sn-1", 5)); },
            [&] { store.ApplySlotRound(ssids[3], round("sn-2", 1000)); },
        };
        errors = store.CommitTogether(works);
    }
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_FALSE(errors[0]);
    EXPECT_TRUE(errors[1]);
    EXPECT_TRUE(errors[2]);
    EXPECT_FALSE(errors[3]);

    devserver::PlayerStore reopened(file);
    EXPECT_EQ(reopened.FindBySsid(ssids[0])->credit, 100);
    EXPECT_EQ(reopened.FindBySsid(ssids[1])->credit, 1000);
    EXPECT_EQ(reopened.FindBySsid(ssids[2])->credit, 1000);
    EXPECT_FALSE(reopened.LastSlotRound(ssids[2], ""));
    EXPECT_EQ(reopened.FindBySsid(ssids[3])->credit, 990);
    EXPECT_EQ(reopened.LastSlotRound(ssids[3], "")->requestSN, "sn-2");
    // A later group on the same store still commits: the failures left no transaction open.
    EXPECT_FALSE(
        reopened.CommitTogether(std::vector<std::function<void()>>{[&] { reopened.SetCredit(ssids[1], 7); }})[0]);
    EXPECT_EQ(reopened.FindBySsid(ssids[1])->credit, 7);
}

// A bingo record and what the play observers make of it land together: when an observer fails,
// neither the record, the credit nor the observer's own writes are kept, so a resend applies it.
TEST(PlayerStoreTest, ABingoRecordLandsWithItsObserversOrNotAtAll) {
    const std::filesystem::path file = engine::testing::FreshFolder("devserver-store-bingo") / "players.sqlite";
    devserver::PlayerStore store(file);
    const int64_t ssid = store.Create("guest:bingo", 1, 1000, {}, "Guest{0}").ssid;
    const devserver::BingoPlayRecord play{"seq-1", "Quenmoor", 40, 10, "[]", 0, 1000, 960};
    EXPECT_THROW(store.ApplyBingoRecord(ssid, play,
                                        [&] {
                                            store.SetFeatureState(ssid, "piggy", "{\"coins\":4}");
                                            throw std::runtime_error("an observer failed");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(store.FindBySsid(ssid)->credit, 1000);
    EXPECT_FALSE(store.HasBingoRecord(ssid, play));
    EXPECT_EQ(store.FeatureState(ssid, "piggy"), "");

    store.ApplyBingoRecord(ssid, play, [&] { store.SetFeatureState(ssid, "piggy", "{\"coins\":4}"); });
    devserver::PlayerStore reopened(file);
    EXPECT_EQ(reopened.FindBySsid(ssid)->credit, 960);
    EXPECT_TRUE(reopened.HasBingoRecord(ssid, play));
    EXPECT_EQ(reopened.FeatureState(ssid, "piggy"), "{\"coins\":4}");
}

}  // namespace
