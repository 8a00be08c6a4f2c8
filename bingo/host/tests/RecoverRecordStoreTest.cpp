#include "bingo/host/RecoverRecordStore.h"

#include "bingo/host/TormelisGameBase.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

using BingoProtocol::GameType;
using engine::Any;

namespace {

enum class CardKind : int32_t { Plain = 0, Gold = 7, Lost = -3 };

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A record holding one value of every type a round's record holds, at the edges of their ranges.
RecoverRecordStore::Record EveryValueType() {
    Tormelis::TBonusGame bonus;
    bonus.Init(3);
    bonus.ary_iBonusGameBall = {4, 0, 60};
    bonus.ary_iBonusGameWon = {0, 150, -1};
    bonus.CardSeqNo = 2;
    RecoverRecordStore::Record record;
    record.game = GameType::Quenmoor;
    auto& d = record.entries;
    d.Set(0, Any(true));
    d.Set(1, Any(std::numeric_limits<int32_t>::min()));
    d.Set(2, Any(uint8_t{255}));
    d.Set(3, Any(std::numeric_limits<uint32_t>::max()));
    d.Set(4, Any(std::numeric_limits<int64_t>::min()));
    d.Set(5, Any(std::numeric_limits<uint64_t>::max()));
    d.Set(6, Any(0.1f));
    d.Set(7, Any(-1.0 / 3.0));
    d.Set(8, Any(std::string("text with \"quotes\", ^, ` and a\ttab")));
    d.Set(9, Any(engine::Decimal::Parse("-12.50")));
    d.Set(10, Any(std::vector<int32_t>{0, -7, 60}));
    d.Set(11, Any(std::vector<uint32_t>{1, 4000000000u}));
    d.Set(12, Any(std::vector<bool>{true, false, true}));
    d.Set(13, Any(std::vector<uint8_t>{}));
    d.Set(14, Any(std::vector<int64_t>{-5}));
    d.Set(15, Any(std::vector<uint64_t>{7}));
    d.Set(16, Any(std::vector<std::string>{"", "b"}));
    d.Set(17, Any(CardKind::Lost));
    d.Set(18, Any(engine::ObjectArray{Any(int32_t{3}), Any(engine::Decimal::Parse("0.25")), Any(CardKind::Gold),
                                      Any(std::vector<int32_t>{1, 2}), Any(engine::ObjectArray{Any(false)})}));
    d.Set(19, Any(std::vector<Tormelis::TBonusGame>{bonus, Tormelis::TBonusGame{}}));
    return record;
}

class RecoverRecordStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RecoverRecordStore::RegisterEnum<CardKind>("Test.CardKind"); }
    std::filesystem::path folder = engine::testing::FreshFolder("recover-store");
    std::filesystem::path file = folder / "bingo-recovery.json";
};

}  // namespace

TEST_F(RecoverRecordStoreTest, EveryValueTypeReadsBackWithItsOwnTypeAndValue) {
    const RecoverRecordStore::Record written = EveryValueType();
    ASSERT_TRUE(RecoverRecordStore(file).Save(written));
    std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->game, GameType::Quenmoor);
    ASSERT_EQ(read->entries.Count(), written.entries.Count());
    for (const auto& [key, value] : written.entries) {
        const Any* back = read->entries.Find(key);
        ASSERT_TRUE(back) << "key " << int(key);
        EXPECT_EQ(back->Type(), value.Type()) << "key " << int(key);
    }
    EXPECT_EQ(RecoverRecordStore::Serialise(*read), RecoverRecordStore::Serialise(written)) << "every value the same";
    // The ones a text form could bend: float bits, the decimal's scale, the 64-bit edges.
    EXPECT_EQ(std::bit_cast<uint32_t>(read->entries.Find(6)->As<float>()), std::bit_cast<uint32_t>(0.1f));
    EXPECT_EQ(read->entries.Find(7)->As<double>(), -1.0 / 3.0);
    EXPECT_EQ(read->entries.Find(9)->As<engine::Decimal>().ToString(), "-12.50");
    EXPECT_EQ(read->entries.Find(4)->As<int64_t>(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(read->entries.Find(5)->As<uint64_t>(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(read->entries.Find(8)->As<std::string>(), "text with \"quotes\", ^, ` and a\ttab");
    EXPECT_EQ(read->entries.Find(17)->As<CardKind>(), CardKind::Lost);
    const auto& list = read->entries.Find(18)->As<engine::ObjectArray>();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2].As<CardKind>(), CardKind::Gold);
    EXPECT_EQ(list[4].As<engine::ObjectArray>().at(0).As<bool>(), false);
    const auto& bonus = read->entries.Find(19)->As<std::vector<Tormelis::TBonusGame>>();
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0].ary_iBonusGameWon, (std::vector<int32_t>{0, 150, -1}));
    EXPECT_EQ(bonus[0].CardSeqNo, 2);
    EXPECT_EQ(bonus[0].m_RoundCount, 3);
}

// A round's bonus-game progress is kept beside its entries, and a record without progress has
// none, so a file from before the bonus game reads as it did.
TEST_F(RecoverRecordStoreTest, TheBonusGamesProgressReadsBackBesideTheRoundAndMayBeAbsent) {
    RecoverRecordStore::Record written = EveryValueType();
    EXPECT_EQ(RecoverRecordStore::Serialise(written).find("\"bonus\""), std::string::npos);
    ASSERT_TRUE(RecoverRecordStore(file).Save(written));
    std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->bonus.Empty());

    written.bonus.Set(11, Any(int32_t{3}));
    written.bonus.Set(12, Any(std::vector<int32_t>(35, -1)));
    written.bonus.Set(13, Any(int32_t{1}));
    written.bonus.Set(14, Any(int32_t{0}));
    ASSERT_TRUE(RecoverRecordStore(file).Save(written));
    read = RecoverRecordStore(file).Load();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries.Count(), written.entries.Count());
    ASSERT_EQ(read->bonus.Count(), 4u);
    EXPECT_EQ(read->bonus.Find(11)->As<int32_t>(), 3);
    EXPECT_EQ(read->bonus.Find(12)->As<std::vector<int32_t>>(), std::vector<int32_t>(35, -1));
    EXPECT_EQ(read->bonus.Find(13)->As<int32_t>(), 1);
    EXPECT_EQ(RecoverRecordStore::Serialise(*read), RecoverRecordStore::Serialise(written));
}

// The win a round was left with goes with its record, with the round's serial, and a record of
// none writes no member, so a file written before the win (or its serial) was kept reads as
// holding none.
TEST_F(RecoverRecordStoreTest, TheWinARoundWasLeftWithReadsBackWithItAndMayBeAbsent) {
    RecoverRecordStore::Record written = EveryValueType();
    EXPECT_EQ(RecoverRecordStore::Serialise(written).find("leftWin"), std::string::npos);
    struct Case {
        int64_t win;
        std::string seq;
    };
    for (const Case& c : {Case{50, "SN:5-123456-7890"}, Case{std::numeric_limits<int64_t>::max(), ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.win);
        written.leftWin = c.win;
        written.leftWinSeq = c.seq;
        ASSERT_TRUE(RecoverRecordStore(file).Save(written));
        const std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->leftWin, c.win);
        EXPECT_EQ(read->leftWinSeq, c.seq);
        EXPECT_EQ(read->entries.Count(), written.entries.Count());
    }
    EXPECT_EQ(RecoverRecordStore::Serialise(written).find("leftWinSeq"), std::string::npos);
}

// The lobby's serial of the round goes with its record; a record written before it was named
// writes none and reads as holding none.
TEST_F(RecoverRecordStoreTest, TheRoundsSerialReadsBackWithItsRecordAndMayBeAbsent) {
    RecoverRecordStore::Record written = EveryValueType();
    for (const std::string serial : {"SN:5-123456-7890", ""}) {
        written.roundSeq = serial;
        ASSERT_TRUE(RecoverRecordStore(file).Save(written));
        const std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->roundSeq, serial);
    }
    EXPECT_EQ(RecoverRecordStore::Serialise(written).find("roundSeq"), std::string::npos);
}

TEST_F(RecoverRecordStoreTest, AFileThatIsNoRecordIsReportedAndIgnored) {
    const std::string good = RecoverRecordStore::Serialise(EveryValueType());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not JSON", "\x01\x02garbage"},
        {"another format", R"({"format": "prefs", "version": 1, "game": 5, "entries": []})"},
        {"another version", R"({"format": "casino-bingo-recovery", "version": 9, "game": 5, "entries": []})"},
        {"unknown value type", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5,
                                   "entries": [{"key": 1, "type": "quaternion", "value": 1}]})"},
        {"value of another type", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5,
                                      "entries": [{"key": 1, "type": "int32[]", "value": [1, "two"]}]})"},
        {"number out of range", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5,
                                    "entries": [{"key": 1, "type": "uint8", "value": 256}]})"},
        {"key out of range", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5,
                                 "entries": [{"key": -1, "type": "int32", "value": 1}]})"},
        {"a key twice", R"({"format": "casino-bingo-recovery", "version": 1, "game": 5,
                            "entries": [{"key": 1, "type": "int32", "value": 1}, {"key": 1, "type": "int32", "value": 2}]})"},
        {"bonus progress that is no list", R"({"format": "casino-bingo-recovery", "version": 1, "game": 6,
                                              "entries": [], "bonus": {"11": 3}})"},
        {"bonus progress of another type", R"({"format": "casino-bingo-recovery", "version": 1, "game": 6,
                                              "entries": [], "bonus": [{"key": 11, "type": "int32", "value": "3"}]})"},
        {"a negative win left", R"({"format": "casino-bingo-recovery", "version": 1, "game": 7,
                                    "entries": [], "leftWin": -50})"},
        {"a win left that is no number", R"({"format": "casino-bingo-recovery", "version": 1, "game": 7,
                                             "entries": [], "leftWin": "50"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(file, c.text);
        engine::LogCapture log;
        EXPECT_FALSE(RecoverRecordStore(file).Load());
        EXPECT_TRUE(log.Contains("starts afresh", engine::LogLevel::Error));
    }
}

TEST_F(RecoverRecordStoreTest, NoFileIsNoRecordAndNoError) {
    engine::LogCapture log;
    EXPECT_FALSE(RecoverRecordStore(file).Load());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(RecoverRecordStore(file).Clear()) << "clearing no record is no failure";
}

TEST_F(RecoverRecordStoreTest, ClearRemovesTheRecordAndAFailedWriteKeepsThePreviousOne) {
    RecoverRecordStore store(file);
    RecoverRecordStore::Record record = EveryValueType();
    ASSERT_TRUE(store.Save(record));
    const std::string before = Read(file);

    // A value the store cannot write fails the save and leaves the file as it was.
    struct Unknown {};
    record.entries.Set(30, Any(Unknown{}));
    {
        engine::LogCapture log;
        EXPECT_FALSE(store.Save(record));
        EXPECT_TRUE(log.Contains("cannot be written", engine::LogLevel::Error));
    }
    EXPECT_EQ(Read(file), before);

    // So does a folder the temporary file cannot be made in.
    RecoverRecordStore nowhere(folder / "missing" / "bingo-recovery.json");
    {
        engine::LogCapture log;
        EXPECT_FALSE(nowhere.Save(EveryValueType()));
        EXPECT_TRUE(log.Contains("was not written", engine::LogLevel::Error));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    EXPECT_TRUE(store.Clear());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(RecoverRecordStore(file).Load());
    EXPECT_FALSE(std::filesystem::exists(folder / "bingo-recovery.json.tmp")) << "no temporary file left";
}

namespace {

// The start of a record, up to where its first entry's type and value go.
constexpr std::string_view kRecordStart =
    R"({"format": "casino-bingo-recovery", "version": 1, "game": 5, "entries": [{"key": 1, )";

// A record whose one entry holds object lists `levels` deep, a flag innermost.
std::string ObjectListsNestedInText(int levels) {
    std::string text(kRecordStart);
    for (int i = 0; i < levels; ++i) text += R"("type": "object[]", "value": [{)";
    text += R"("type": "bool", "value": true)";
    for (int i = 0; i < levels; ++i) text += "}]";
    return text + "}]}";
}

// A flag in object lists `levels` deep.
Any ObjectListsNestedInMemory(int levels) {
    Any value(true);
    for (int i = 0; i < levels; ++i) value = Any(engine::ObjectArray{value});
    return value;
}

}  // namespace

// A file nested far deeper than any record (it crashed the app at every start, the reader's
// stack overflowing) is ignored like any other bad file, with its reason logged, and so is one
// whose depth hides in a member the record does not read. The store writes object lists only as
// deep as it reads them back.
TEST_F(RecoverRecordStoreTest, AFileNestedDeeperThanARecordIsReportedAndIgnored) {
    std::string unreadMember(kRecordStart);
    unreadMember +=
        R"("type": "int32", "value": 1, "note": )" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"object lists 20,000 deep", ObjectListsNestedInText(20000)},
        {"object lists one level too deep", ObjectListsNestedInText(RecoverRecordStore::kMaxObjectListNesting + 1)},
        {"lists 100,000 deep in a member the record does not read", unreadMember},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.text.size(), RecoverRecordStore::kMaxFileBytes) << "the depth, not the size, is what is refused";
        Write(file, c.text);
        engine::LogCapture log;
        EXPECT_FALSE(RecoverRecordStore(file).Load());
        EXPECT_TRUE(log.Contains("starts afresh", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("nested deeper than", engine::LogLevel::Error));
    }

    // As deep as the store goes, a record reads back; a level deeper, it is not written.
    Write(file, ObjectListsNestedInText(RecoverRecordStore::kMaxObjectListNesting));
    std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
    ASSERT_TRUE(read);
    const Any* value = read->entries.Find(1);
    for (int i = 0; i < RecoverRecordStore::kMaxObjectListNesting; ++i) {
        ASSERT_TRUE(value && value->Is<engine::ObjectArray>()) << "level " << i;
        ASSERT_EQ(value->As<engine::ObjectArray>().size(), 1u);
        value = &value->As<engine::ObjectArray>()[0];
    }
    EXPECT_TRUE(value->As<bool>());

    RecoverRecordStore::Record record = EveryValueType();
    record.entries.Set(30, ObjectListsNestedInMemory(RecoverRecordStore::kMaxObjectListNesting));
    RecoverRecordStore store(file);
    ASSERT_TRUE(store.Save(record));
    ASSERT_TRUE(RecoverRecordStore(file).Load());
    const std::string before = Read(file);
    record.entries.Set(30, ObjectListsNestedInMemory(RecoverRecordStore::kMaxObjectListNesting + 1));
    engine::LogCapture log;
    EXPECT_FALSE(store.Save(record));
    EXPECT_TRUE(log.Contains("nested deeper than", engine::LogLevel::Error));
    EXPECT_EQ(Read(file), before);
}

// Whatever sits at the temporary file's path (a link planted to another file, to a file not yet
// there, a hard link, a stale temporary file), a save writes a file of its own and renames it into
// place: what was linked is left as it was.
TEST_F(RecoverRecordStoreTest, ASaveNeverWritesThroughWhatSitsAtItsTemporaryPath) {
    const std::filesystem::path temporary = folder / "bingo-recovery.json.tmp";
    const std::filesystem::path target = folder / "precious.txt";
    const std::filesystem::path absent = folder / "absent.txt";
    const std::string precious = "not the store's to write\n";
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(target, temporary); }},
        {"a link to a file not there", [&] { std::filesystem::create_symlink(absent, temporary); }},
        {"a hard link to another file", [&] { std::filesystem::create_hard_link(target, temporary); }},
        {"a stale temporary file", [&] { Write(temporary, "half a record"); }},
    };
    RecoverRecordStore::Record record = EveryValueType();
    int32_t round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(target, precious);
        c.plant();
        record.entries.Set(1, Any(++round));
        ASSERT_TRUE(RecoverRecordStore(file).Save(record));
        EXPECT_EQ(Read(target), precious);
        EXPECT_FALSE(std::filesystem::exists(absent));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary))) << "nothing left at the path";
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->entries.Find(1)->As<int32_t>(), round);
    }
}

// A record is some 7 KB; a file beyond the bound is ignored as no record, read no further than
// the bound, even when it never ends (it was read whole: a 300 MB file took 1.5 GB).
TEST_F(RecoverRecordStoreTest, AFileLargerThanARecordCanBeIsIgnoredUnreadPastTheBound) {
    const std::string good = RecoverRecordStore::Serialise(EveryValueType());
    ASSERT_LT(good.size(), RecoverRecordStore::kMaxFileBytes);
    // Padding after the record is only white space: the size alone decides.
    Write(file, good + std::string(RecoverRecordStore::kMaxFileBytes - good.size(), ' '));
    EXPECT_TRUE(RecoverRecordStore(file).Load()) << "a file of the bound's size is read";

    Write(file, good + std::string(RecoverRecordStore::kMaxFileBytes - good.size() + 1, ' '));
    {
        engine::LogCapture log;
        EXPECT_FALSE(RecoverRecordStore(file).Load());
        EXPECT_TRUE(log.Contains("starts afresh", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("larger than", engine::LogLevel::Error));
    }

    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero for a file without end";
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
    engine::LogCapture log;
    EXPECT_FALSE(RecoverRecordStore(file).Load());
    EXPECT_TRUE(log.Contains("larger than", engine::LogLevel::Error));
}

// The members a record does not read are passed over, each at a cost of its own: one object's
// members used to be looked up among all before them, and this million of them (over 10^11
// comparisons that way, far beyond any test's time limit) now parse in well under a second.
TEST_F(RecoverRecordStoreTest, ARecordOfManyMembersParsesInTimeLinearInThem) {
    constexpr int kMembers = 500000;
    std::string text = R"({"format": "casino-bingo-recovery", "version": 1, "game": 5, )";
    for (int i = 0; i < kMembers; ++i) text += "\"r" + std::to_string(i) + "\": [" + std::to_string(i) + "], ";
    text += R"("entries": [{"key": 1, "type": "int32", )";
    for (int i = 0; i < kMembers; ++i) text += "\"e" + std::to_string(i) + "\": {\"x\": 0}, ";
    text += R"("value": 7}]})";
    const RecoverRecordStore::Record record = RecoverRecordStore::Parse(text);
    EXPECT_EQ(record.game, GameType::Quenmoor);
    ASSERT_EQ(record.entries.Count(), 1u);
    EXPECT_EQ(record.entries.Find(1)->As<int32_t>(), 7);

    // As many as fit in a file of the bound's size load through the store.
    std::string inFile = R"({"format": "casino-bingo-recovery", "version": 1, "game": 5, )";
    for (int i = 0; inFile.size() < RecoverRecordStore::kMaxFileBytes - 100; ++i)
        inFile += "\"m" + std::to_string(i) + "\": 0, ";
    inFile += R"("entries": [{"key": 1, "type": "int32", "value": 7}]})";
    ASSERT_LE(inFile.size(), RecoverRecordStore::kMaxFileBytes);
    Write(file, inFile);
    std::optional<RecoverRecordStore::Record> read = RecoverRecordStore(file).Load();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries.Find(1)->As<int32_t>(), 7);
}
