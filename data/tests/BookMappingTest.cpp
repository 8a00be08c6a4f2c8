/*
 * Feeds small JSON books to TableManager::AddTable and checks the typed rows that come out,
 * whether they are read through the CSSettingsV3 accessors, by key, by column name or by a label
 * component. Every test brings its own inline book, so the expected values stand next to their
 * source. The registered tables and the current language outlive a single test, which is why the
 * first fixture clears both before and after each one. An accessor throws while its book is not
 * registered, so AddTable has to come first.
 */
#include "data/CSSettingsV3.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/TableExtensions.h"
#include "data/tables/TableV3Column.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Tables = Common::Settings::TablesV3;

class BookMappingTest : public ::testing::Test {
protected:
    // The tests count tables exactly, and AddTable without override refuses a key that is already
    // registered, so tables left by another suite would break them.
    void SetUp() override {
        CSSettingsV3::Reset();
        LanguageManager::ResetForTests();
    }
    // Clears the language too, since the text row test leaves it at its last case.
    void TearDown() override {
        CSSettingsV3::Reset();
        LanguageManager::ResetForTests();
    }
};

// A leading '#' and the underscores go, and the letter after each of them is raised. Capitals
// inside a word stay, as in "#advsystemList". With firstLower the first letter is small:
// "slot_max_bet_id" gives "slotMaxBetId". In "a1b_2c" the character after the underscore is a
// digit, so nothing is raised there and the 'c' stays small.
TEST_F(BookMappingTest, CamelNamesFollowTheExporterRule) {
    struct Case {
        const char* value;
        bool firstLower;
        const char* expected;
    };
    for (const Case& c : {Case{"#login_reward", false, "LoginReward"}, Case{"#advsystemList", false, "AdvsystemList"},
                          Case{"#Ui", false, "Ui"}, Case{"ad_display_type", false, "AdDisplayType"},
                          Case{"slot_max_bet_id", true, "slotMaxBetId"}, Case{"a1b_2c", false, "A1b2c"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TableExtensions::ToCamelName(c.value, c.firstLower), c.expected);
    }
}

// Follows one book with one sheet through loading, lookup, replacement and reset; the steps build
// on each other, so their order matters.
TEST_F(BookMappingTest, BooksAndSheetsRegisterUnderTheirKeysWithTypedRows) {
    TableManager::AddTable(R"({"ClassName": "#level", "Name": "level", "Rows": [
            {"Id": 2, "Exp": 5000000000, "MaxBetId": 3, "SlotMaxBetId": 2, "Rewards": [[2, 0, 100]], "Extra": 1},
            {"Id": 1, "Exp": 0, "MaxBetId": 1}],
        "Sheets": {"x": {"ClassName": "#betlevel", "Rows": [{"Id": 3, "Bet": 300}, {"Id": 1, "Bet": 100},
                                                            {"Id": 2, "Bet": 200}]}}})",
                           false);
    // The book and its sheet count as one table each. The sheet is found by its ClassName; its
    // JSON key "x" is used in no lookup.
    EXPECT_EQ(TableManager::Count(), 2);
    const auto& level = *CSSettingsV3::Level();
    ASSERT_NE(level.Item(2), nullptr);
    EXPECT_EQ(level.Item(2)->Exp, 5000000000);  // above 2^31 - 1
    // Rewards is a list of lists: [0] is [2, 0, 100] and [2] its third value.
    EXPECT_EQ(level.Item(2)->Rewards[0][2].IntValue(), 100);
    EXPECT_EQ(level.Item(999), nullptr);
    // For an unknown id Item answers null, while RowItem answers a row with id 0 whose columns
    // have no value, so callers can chain on it.
    EXPECT_EQ(level.RowItem(999).GetId(), 0);
    EXPECT_FALSE(level.RowItem(999).Item("Exp").HasValue());
    // Rows in book order, whatever their ids.
    std::vector<int32_t> ids;
    for (const auto& row : level) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 1}));
    // Columns by any spelling that camel-cases to the field.
    EXPECT_EQ(level.Item(2)->Item("slot_max_bet_id").As<int32_t>(), 2);
    EXPECT_FALSE(level.Item(2)->Item("NoSuchColumn").HasValue());
    // Bets come in sheet order, not by id: the rows are 3, 1, 2, hence 300, 100, 200.
    EXPECT_EQ(level.Betlevel()->BetKyes(), (std::vector<int32_t>{300, 100, 200}));

    std::shared_ptr<TableManager::ITable> table;
    EXPECT_TRUE(TableManager::TryGetTable("level", "betlevel", table));
    EXPECT_EQ(table.get(), level.Betlevel().get());
    // Keys work with or without the '#', and giving the book's own name as the sheet name asks for
    // the book itself.
    EXPECT_TRUE(TableManager::TryGetTable("#level", "#level", table));
    // The variable still holds the result of the lookup before, so the null check after this shows
    // that a failed lookup clears it.
    EXPECT_FALSE(TableManager::TryGetTable("level", "", table));
    EXPECT_EQ(table, nullptr);
    // Unlike TryGetTable, GetTable reports a missing key by throwing.
    EXPECT_THROW(TableManager::GetTable("#level#missing"), std::out_of_range);

    // Without override a second load of the same key is refused; with it the book is replaced.
    const std::string again = R"({"ClassName": "#level", "Rows": [{"Id": 7, "Exp": 1}]})";
    EXPECT_THROW(TableManager::AddTable(again, false), std::invalid_argument);
    TableManager::AddTable(again, true);
    EXPECT_EQ(TableManager::GetTableAs<Tables::LevelTable>("#level")->Count(), 1);
    EXPECT_TRUE(TableManager::ContainsTable("#level#betlevel"));  // not brought again: stays
    // The accessor keeps its book until Reset.
    EXPECT_EQ(CSSettingsV3::Level()->Count(), 2);
    CSSettingsV3::Reset();
    EXPECT_EQ(TableManager::Count(), 0);
    // Reset drops the book the accessor kept as well as the registry, so nothing is left to answer
    // from.
    EXPECT_THROW(CSSettingsV3::Level(), std::out_of_range);
}

TEST_F(BookMappingTest, EachTableMadeIsAnnouncedOnTheWarningLogByItsClassName) {
    // The capture has to exist before the first AddTable, because the lines are written while the
    // tables are made.
    engine::LogCapture log;
    TableManager::AddTable(R"({"ClassName": "#level", "Rows": [{"Id": 1, "Exp": 0}],
        "Sheets": {"x": {"ClassName": "#betlevel", "Rows": [{"Id": 1, "Bet": 100}]}}})",
                           false);
    TableManager::AddTable(R"({"ClassName": "#no_such_book", "Rows": [{"Id": 1}]})", false);
    EXPECT_TRUE(log.Contains("載入:Common.Settings.TablesV3.LevelTable", engine::LogLevel::Warning));
    // A sheet is announced under its book's class name, a '+' and its own class name.
    EXPECT_TRUE(log.Contains("載入:Common.Settings.TablesV3.LevelTable+BetlevelTable", engine::LogLevel::Warning));
    // A book of no known class makes no table, so nothing is announced for it.
    EXPECT_FALSE(log.Contains("NoSuchBook"));
    // This counts every warning, whatever its text, so the unknown book may not cause one of
    // another wording either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(BookMappingTest, BooksWithBrokenRowsOrRowIdsAreRefusedAndNothingOfThemRegisters) {
    // The two large ids lie just outside 32 bits. Cut to 32 bits, 4294967297 (2^32 + 1) would
    // become 1 and pass for a good id, so the range has to be checked before the value is
    // narrowed.
    for (const char* book :
         {R"({"ClassName": "#level", "Rows": {"a": {"Id": 1}}})",  // rows as an object
          R"({"ClassName": "#level", "Rows": {}})", R"({"ClassName": "#level", "Rows": 5})",
          R"({"ClassName": "#level", "Rows": ""})",
          R"({"ClassName": "#level", "Rows": [{"Id": 1}, 7]})",  // a row that is no object
          R"({"ClassName": "#level", "Rows": [{"Id": 1}, {}]})",
          R"({"ClassName": "#level", "Rows": [{"Id": 4294967297}]})",  // ids a row cannot hold
          R"({"ClassName": "#level", "Rows": [{"Id": -2147483649}]})",
          R"({"ClassName": "#level", "Rows": [{"Id": 1.5}]})", R"({"ClassName": "#level", "Rows": [{"Id": "one"}]})",
          R"({"ClassName": "#level", "Rows": [{"Id": true}]})", R"({"ClassName": "#level", "Rows": [{"Exp": 5}]})",
          R"({"ClassName": "#game", "Sheets": {"l": {"ClassName": "#layout", "Rows": 3}}})",
          R"({"ClassName": "#game", "Sheets": {"l": 3}})", "", "5", "[]", "{}"}) {
        SCOPED_TRACE(book);
        // Loading with override rules out a duplicate key as the reason for the exception; it can
        // only come from the content.
        EXPECT_THROW(TableManager::AddTable(std::string(book), true), std::invalid_argument);
        // Some of these books start with a good row {"Id": 1}; it must not leave a partly filled
        // table behind.
        EXPECT_FALSE(TableManager::ContainsTable("#level"));
        EXPECT_FALSE(TableManager::ContainsTable("#game#layout"));
    }
    // Also covers keys the loop does not ask for, such as "#game", whose only broken part is its
    // sheet.
    EXPECT_EQ(TableManager::Count(), 0);

    // Ids that are whole numbers in range, in any of the forms the mapper reads, and rows left out
    // or empty, still load.
    TableManager::AddTable(R"({"ClassName": "#level", "Rows": [{"Id": 2147483647}, {"Id": -2147483648}, {"Id": 7.0},
                                                            {"Id": "8"}]})",
                           true);
    // The four rows are both ends of the 32-bit range, 7.0 and the text "8".
    EXPECT_EQ(CSSettingsV3::Level()->Count(), 4);
    EXPECT_NE(CSSettingsV3::Level()->Item(8), nullptr);
    for (const char* book : {R"({"ClassName": "#level", "Rows": []})", R"({"ClassName": "#level", "Rows": null})",
                             R"({"ClassName": "#level"})"}) {
        // Removed first, so that finding the table afterwards proves this load and not an earlier
        // one.
        TableManager::RemoveTable("#level");
        TableManager::AddTable(std::string(book), true);
        EXPECT_TRUE(TableManager::ContainsTable("#level")) << book;
    }
}

TEST_F(BookMappingTest, CompositeBooksHoldOnlySheets) {
    TableManager::AddTable(R"({"ClassName": "#game", "Rows": [{"Id": 1}], "Sheets": {
        "a": {"ClassName": "#layout", "Rows": [{"Id": 1, "Data": [101, 7]}]},
        "b": {"ClassName": "#gameId", "Rows": [{"Id": 101, "Name": "Quenmoor", "Gametype": 1, "Status": 3},
                                                {"Id": 7, "Name": "Quibbert", "Gametype": 2, "Advidx": -1}]},
        "c": {"ClassName": "#unknown", "Rows": [{"Id": 1}]}}})",
                           false);
    // The three are the book, "#layout" and "#gameId"; the sheet of unknown class makes no table
    // and does not stop the others.
    EXPECT_EQ(TableManager::Count(), 3);
    const auto& game = *CSSettingsV3::Game();
    // The book did bring a row with id 1, but a composite book keeps no rows of its own.
    EXPECT_EQ(game.RowItem(1).GetId(), 0);
    EXPECT_THROW(game.ContainsRow(1), Tables::NotSupportedError);
    EXPECT_EQ(game.GameId()->GameKyes(), (std::vector<std::string>{"101", "7"}));
    EXPECT_EQ(game.GameId()->Item(101)->Advidx, 0);  // a missing column keeps its default
    EXPECT_EQ(game.Layout()->Item(1)->Data.ToIntArray(), (std::vector<int32_t>{101, 7}));

    // The parentheses around the braces are needed: without them the macro would split its
    // arguments at the commas.
    EXPECT_EQ(TableCellText((TableV3Column{"game", "gameId", "Name", 101}).value()), "Quenmoor");
    EXPECT_FALSE((TableV3Column{"game", "gameId", "Name", 0}).value().HasValue());
    EXPECT_FALSE((TableV3Column{"game", "gameId", "Name", 5}).value().HasValue());
}

TEST_F(BookMappingTest, TextRowsAnswerInTheCurrentLanguageWithoutFallback) {
    TableManager::AddTable(R"({"ClassName": "#string", "Rows": [
        {"Id": 1, "Eng": "Collect", "Spa": "Recoger", "Por": "Coletar", "Pli": "P", "Tch": ""}]})",
                           false);
    TableManager::AddTable(R"({"ClassName": "#gamelang", "Sheets": {"ui": {"ClassName": "#Ui", "Rows": [
        {"Id": 9, "Eng": "Spin", "Tch": "旋轉", "Sch": "旋转"}]}}})",
                           false);
    // Both rows are fetched once, before any language is set, so the differing answers below come
    // from the language alone.
    const auto& row = *CSSettingsV3::String()->Item(1);
    const auto& ui = *CSSettingsV3::Gamelang()->Ui()->Item(9);
    // Language 2 gives "" for the second row, which has no "Spa", although its "Eng" is filled.
    // Language 5 gives "" for the first row, whose "Tch" is empty. Language 6 reads the English
    // text of both.
    struct Case {
        int32_t language;
        const char* text;
        const char* uiText;
    };
    // The language only changes through the language manager; its value is read at every call.
    for (const Case& c : {Case{0, "Collect", "Spin"}, Case{2, "Recoger", ""}, Case{3, "Coletar", ""}, Case{4, "P", ""},
                          Case{5, "", "旋轉"}, Case{6, "Collect", "Spin"}}) {
        SCOPED_TRACE(c.language);
        LanguageManager::SetLanguageForTests(static_cast<LanguageType>(c.language));
        EXPECT_EQ(row.Msg(), c.text);
        EXPECT_EQ(ui.Msg(), c.uiText);
        // "Msg" is no column of the book, yet asking for it by name gives the same text as the
        // method.
        EXPECT_EQ(row.Item("Msg").As<std::string>(), c.text);
    }
}

class TextFromTableTest : public enginetest::EngineFixture {
protected:
    // The engine side ends first, while the tables are still there.
    void TearDown() override {
        EngineFixture::TearDown();
        CSSettingsV3::Reset();
    }
};

TEST_F(TextFromTableTest, ALabelTakesItsCellWhenItStartsAndKeepsItsTextWithoutOne) {
    TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 5, "Eng": "Shop"}]})", false);
    // The cell's fields are set after AddComponent, which works because the cell is read only when
    // the component starts, in the first frame.
    auto make = [](int32_t id) {
        engine::GameObject* object = engine::GameObject::Create("label");
        auto* label = object->AddComponent<engine::Text>();
        label->SetText("before");
        auto* cell = object->AddComponent<TextFromTableV3>();
        cell->formName = "string";
        cell->sheetName = "string";
        cell->columnName = "Eng";
        cell->id = id;
        return label;
    };
    engine::Text* found = make(5);
    engine::Text* missing = make(6);
    // Both labels exist before this single frame, so both components start in it.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(found->text(), "Shop");
    // There is no row 6, and the label keeps its old text instead of being blanked.
    EXPECT_EQ(missing->text(), "before");
}

}  // namespace
