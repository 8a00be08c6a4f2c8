/*
 * Feeds reward lists through ResourceManager and checks what reaches UserData, then covers the
 * summing in BGUtility and the name search in SearchManager. An entry is an array with the kind
 * first (1 gold, 2 money, 3 experience) and the count third. An unknown kind costs just its own
 * entry, whereas a bad count, a builder that throws or a sum out of range empties the whole result
 * and credits nothing. The list call reports such trouble in the log and returns, while the
 * single-entry and summing calls throw.
 */
#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/CountableResourceItem.h"
#include "data/models/GoldItem.h"
#include "data/models/ResourceManager.h"
#include "data/models/SearchManager.h"
#include "engine/tests/EngineTestSupport.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Data::UserData;

class RewardItemsTest : public enginetest::EngineFixture {
protected:
    // The managers are static, so each test rebuilds them here. The level table and the money
    // listener go in last, because the resets before them would drop what was added earlier.
    void SetUp() override {
        EngineFixture::SetUp();
        Common::Event::EventManager::ExInitialize();
        GameDatasManager::Initialize<UserData>();
        CSResource::ExInitialize();
        CSSettingsV3::Reset();
        // Exp is the cost of the step into that level, not a running total: 100 leads to level 2
        // and a further 300 to level 3. A remainder of 250 therefore stays at level 2.
        TableManager::AddTable(R"({"ClassName": "#level", "Rows": [{"Id": 1, "Exp": 0}, {"Id": 2, "Exp": 100},
                                                                 {"Id": 3, "Exp": 300}]})",
                               false);
        // Higher than the last level in the table, so the cap plays no part in these results.
        Common::Data::CSGameConfig::LimitMaxLevel = 10;
        Common::Event::EventManager::UserEvent()->AddCallback(
            Common::Event::EventTable::UserUpdate::MONEY, [this](const Common::Event::EventParam&) { ++moneyEvents_; });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameDatasManager::Reset();
        CSSettingsV3::Reset();
        // Clears the registered kinds, so the throwing money builder of one test does not reach
        // the next.
        ResourceManager::Initialize();
        Common::Event::EventManager::ExInitialize();  // drops the listeners that point into this test
    }
    UserData& User() { return GameDatasManager::Get<UserData>(); }
    static Json Rewards(std::string_view text) { return Json::Parse(text); }

    int moneyEvents_ = 0;
};

TEST_F(RewardItemsTest, RewardListsCreditMoneyGoldAndExperienceInOrder) {
    auto items = ResourceManager::AddResourceItemsFromServer(Rewards("[[2, 0, 500], [1, 0, 3], [3, 0, 350]]"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->ResourceType(), ResourceItemType::MONEY);
    EXPECT_EQ(items[1]->ResourceType(), ResourceItemType::GOLD);
    EXPECT_EQ(User().Credit, 500);
    EXPECT_EQ(User().Gold, 3);
    EXPECT_EQ(User().Level(), 2);  // 350 climbs to level 2 and leaves 250
    EXPECT_EQ(User().Exp, 250);
    EXPECT_EQ(moneyEvents_, 1);

    // Counts beyond 32 bits are credited whole.
    ResourceManager::AddResourceItemsFromServer(std::vector<std::vector<int64_t>>{{2, 0, 6000000000}});
    // 6000000000 does not fit in 32 bits; added to the 500 from before it gives 6000000500.
    EXPECT_EQ(User().Credit, 6000000500);
    EXPECT_TRUE(ResourceManager::AddResourceItemsFromServer(Rewards("[]")).empty());

    // Before the level book is loaded experience is kept without a level-up.
    CSSettingsV3::Reset();
    ResourceManager::AddResourceItemsFromServer(Rewards("[[3, 0, 1000]]"));
    // 250 + 1000 would pay the 300 for level 3 if the table were still there.
    EXPECT_EQ(User().Exp, 1250);
    EXPECT_EQ(User().Level(), 2);
}

TEST_F(RewardItemsTest, AnUnknownKindCreditsNothingOfItsEntryAndABrokenEntryNothingAtAll) {
    engine::LogCapture log;
    // The unknown kind stands in the middle, so the gold after it shows that the list is read on
    // to its end.
    auto items = ResourceManager::AddResourceItemsFromServer(Rewards("[[2, 0, 100], [4, 0, 9], [1, 0, 2]]"));
    EXPECT_TRUE(log.Contains("沒有對應[4]類型的Server資源類別", engine::LogLevel::Error));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(User().Credit, 100);
    EXPECT_EQ(User().Gold, 2);
    EXPECT_THROW(ResourceManager::GetResoureItemFromServer(Rewards("[4, 0, 9]")),
                 ResourceManager::InvalidOperationError);

    // A known kind that cannot be built (here a money item whose class throws) stops the whole list.
    ResourceManager::Initialize();
    // Gold keeps a working builder and comes first in the list below. That its 5 are not credited
    // shows that building the whole list comes before crediting.
    ResourceManager::AddResourceMap(ResourceItemType::GOLD, ResourceManager::CtorOf<ResourceItem::GoldItem>(), nullptr);
    ResourceManager::AddResourceMap(
        ResourceItemType::MONEY, [](const Json&) -> std::shared_ptr<IResourceItem> { throw std::runtime_error("bad"); },
        nullptr);
    EXPECT_TRUE(ResourceManager::AddResourceItemsFromServer(Rewards("[[1, 0, 5], [2, 0, 100]]")).empty());
    EXPECT_EQ(User().Gold, 2);
    EXPECT_EQ(User().Credit, 100);
}

TEST_F(RewardItemsTest, AnEntryWithoutAWholeCountCreditsNothingOfItsList) {
    // Covers text, a missing count, a fraction, numbers out of range and the other JSON types.
    // 9223372036854775808 is one more than the largest int64_t.
    for (const char* entry :
         {R"([2, 0, "abc"])", "[2, 0]", "[2, 0, 1.5]", "[2, 0, 1e30]", "[2, 0, 9223372036854775808]", "[2, 0, null]",
          "[2, 0, []]", "[1, 0, true]", "[3, 0, {}]"}) {
        SCOPED_TRACE(entry);
        engine::LogCapture log;
        // The valid gold entry in front would leave Gold at 5 or more if entries were credited as
        // they are read.
        EXPECT_TRUE(
            ResourceManager::AddResourceItemsFromServer(Rewards(std::string("[[1, 0, 5], ") + entry + "]")).empty());
        EXPECT_TRUE(log.Contains("has no whole count", engine::LogLevel::Error));
        EXPECT_THROW(ResourceManager::GetResoureItemFromServer(Rewards(entry)), std::invalid_argument);
    }
    EXPECT_EQ(User().Gold, 0);
    EXPECT_EQ(User().Credit, 0);
    EXPECT_EQ(moneyEvents_, 0);
    // Whole counts in any form the reader takes still credit.
    EXPECT_EQ(ResourceManager::AddResourceItemsFromServer(Rewards(R"([[2, 0, 7.0], [2, 0, "8"], [1, 0, 2]])")).size(),
              3u);
    // 7.0 and "8" both read as whole numbers, so the credit is 7 + 8 = 15.
    EXPECT_EQ(User().Credit, 15);
    EXPECT_EQ(User().Gold, 2);
}

TEST_F(RewardItemsTest, ARewardWithANegativeCountCreditsNothingOfItsListAndOnlyAChargeTakesCreditAway) {
    // The bad entry is alone, or comes after a valid one that must then be dropped too. The last
    // count is the smallest int64_t: it is readable, so it is refused for its sign and not for its
    // range.
    for (const char* rewards :
         {"[[2, 0, -1]]", "[[2, 0, 500], [1, 0, -2]]", "[[3, 0, 10], [2, 0, -9223372036854775808]]"}) {
        SCOPED_TRACE(rewards);
        engine::LogCapture log;
        EXPECT_TRUE(ResourceManager::AddResourceItemsFromServer(Rewards(rewards)).empty());
        EXPECT_TRUE(log.Contains("has a negative count", engine::LogLevel::Error));
    }
    EXPECT_EQ(User().Credit, 0);
    EXPECT_EQ(User().Gold, 0);
    EXPECT_EQ(moneyEvents_, 0);
    EXPECT_EQ(ResourceManager::AddResourceItemsFromServer(Rewards("[[2, 0, 500]]")).size(), 1u);
    // The same entry shape with a negative count is accepted on this path: 500 - 200 leaves 300.
    EXPECT_EQ(ResourceManager::ApplyChargeFromServer({{2, 0, -200}}).size(), 1u);
    EXPECT_EQ(User().Credit, 300);
}

TEST_F(RewardItemsTest, RewardSumsBeyond64BitsAndBrokenValuesAreRefused) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // The gold entry is not part of the sum for kind 2; adding its 1 would overflow.
    EXPECT_EQ(BGUtility::GetResourceValue(std::vector<std::vector<int64_t>>{{2, 0, kMax}, {1, 0, 1}}, 2), kMax);
    // Opposite extremes fit, since the largest value plus the smallest is -1.
    EXPECT_EQ(BGUtility::GetResourceValue(std::vector<std::vector<int64_t>>{{2, 0, kMax}, {2, 0, kMin}}, 2), -1);
    // One step past the top, one step past the bottom, and two equal halves: kMax / 2 + 1 is 2^62,
    // and twice that is 2^63, one too many.
    for (const std::vector<std::vector<int64_t>>& rewards : {std::vector<std::vector<int64_t>>{{2, 0, kMax}, {2, 0, 1}},
                                                             {{2, 0, kMin}, {2, 0, -1}},
                                                             {{2, 0, kMax / 2 + 1}, {2, 0, kMax / 2 + 1}}})
        EXPECT_THROW(BGUtility::GetResourceValue(rewards, 2), std::overflow_error);
    EXPECT_THROW(BGUtility::GetResourceValue(Rewards("[[2, 0, 9223372036854775807], [2, 1, 1]]"), 2),
                 std::overflow_error);
    // In the last list the broken count belongs to gold, yet the sum for money is refused as well:
    // the JSON form checks the counts of other kinds too.
    for (const char* rewards : {R"([[2, 0, "x"]])", "[[2, 0, 1.5]]", "[[2, 0, 1e30]]", "[[2, 0, 5], [1, 0, null]]"})
        EXPECT_THROW(BGUtility::GetResourceValue(Rewards(rewards), 2), std::invalid_argument) << rewards;
}

// A list whose counts of a kind pass 64 bits, or whose money would take the credit past them, is
// no amount a server could mean: nothing of it is credited, and the credit shown stays as it was.
TEST_F(RewardItemsTest, ARewardListBeyond64BitsCreditsNothingOfIt) {
    // Passing false sets the credit without a money event, which the count of zero further down
    // relies on.
    User().SetMoneyAbsolute(1000000, false);
    // The first list overflows in money and the second in experience, with a valid money entry in
    // between. The third fits by itself and fails only on top of the 1000000 already held.
    for (const char* rewards :
         {"[[2, 0, 9223372036854775807], [2, 0, 10]]", "[[3, 0, 9223372036854775807], [2, 0, 5], [3, 0, 1]]",
          "[[2, 0, 9223372036854775807]]"}) {
        SCOPED_TRACE(rewards);
        engine::LogCapture log;
        EXPECT_TRUE(ResourceManager::AddResourceItemsFromServer(Rewards(rewards)).empty());
        EXPECT_TRUE(log.Contains("beyond 64 bits", engine::LogLevel::Error));
        EXPECT_EQ(User().Credit, 1000000);
        EXPECT_EQ(User().Exp, 0);
    }
    EXPECT_EQ(moneyEvents_, 0);
    User().SetMoneyAbsolute(0, false);
    // From a credit of zero the list just refused fits exactly, so the limit depends on the
    // balance and not on the count alone.
    EXPECT_EQ(ResourceManager::AddResourceItemsFromServer(Rewards("[[2, 0, 9223372036854775807]]")).size(), 1u);
    EXPECT_EQ(User().Credit, std::numeric_limits<int64_t>::max());
}

TEST_F(RewardItemsTest, RegistrationRulesAndTotals) {
    try {
        // SetUp has already registered MONEY through CSResource::ExInitialize, so a second
        // registration throws, even with null builders.
        ResourceManager::AddResourceMap(ResourceItemType::MONEY, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const ResourceManager::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "已經註冊過[MONEY]類型的資源類別");
    }
    // NONE can be registered with null builders, but that does not make it usable: kind -1 maps to
    // it and still throws below. The message shows the name NONE, where an unknown kind shows its
    // number.
    ResourceManager::AddResourceMap(ResourceItemType::NONE, nullptr, nullptr);
    try {
        ResourceManager::GetResoureItemFromServer(Rewards("[-1, 0, 1]"));
        FAIL() << "no error";
    } catch (const ResourceManager::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "沒有對應[NONE]類型的Server資源類別");
    }
    EXPECT_EQ(CSResource::GetResoureItemFromPackage(3, 0, 12)->Count(), 12);
    EXPECT_THROW(CSResource::GetResoureItemFromPackage(7, 0, 1), ResourceManager::InvalidOperationError);
    auto exp = CSResource::GetResoureItemFromServerPackage(Rewards("[3, 0, 8]"));
    // The cast needs the experience item to derive from CountableResourceItem, as it is not
    // checked at run time.
    EXPECT_EQ(static_cast<CountableResourceItem&>(*exp).ResourceBg(), 2);

    const std::vector<std::vector<int64_t>> rewards{{2, 0, 100}, {1, 0, 7}, {2, 0, 50}};
    EXPECT_EQ(BGUtility::GetResourceValue(rewards, 2), 150);
    EXPECT_EQ(BGUtility::GetResourceValue(rewards, 3), 0);
    // The second field does not split the sum: entries with 0 and 1 there add up to 5000000100.
    EXPECT_EQ(BGUtility::GetResourceValue(Rewards("[[2, 0, 100], [2, 1, 5000000000]]"), 2), 5000000100);
    // An entry of the kind asked for without its count is bad data, not a range fault of the reader.
    EXPECT_THROW(BGUtility::GetResourceValue(std::vector<std::vector<int64_t>>{{2, 0}}, 2), std::invalid_argument);
    EXPECT_THROW(BGUtility::GetResourceValue(Rewards("[[2, 0, 1], [2]]"), 2), std::invalid_argument);
    // In the vector form a short entry of another kind is passed over, and the 4 is still
    // returned.
    EXPECT_EQ(BGUtility::GetResourceValue(std::vector<std::vector<int64_t>>{{1, 0}, {2, 0, 4}}, 2), 4);
}

TEST(SearchManagerTest, LetterQueriesMatchWordStartsAndOthersMatchAnywhere) {
    struct Named {
        std::string Name;
    };
    const std::vector<Named> names{{"Hot Deal"}, {"big-hold"}, {"Echo"}, {"Lucky 7x Wheel"}, {"HOLD"}};
    // Case is ignored and a hyphen starts a new word, so big-hold matches while Echo, with its ho
    // at the end, does not. Results keep the order of the input.
    EXPECT_EQ(SearchManager::SearchByName(names, "ho"), (std::vector<std::string>{"Hot Deal", "big-hold", "HOLD"}));
    EXPECT_EQ(SearchManager::SearchByName(names, "7x"), (std::vector<std::string>{"Lucky 7x Wheel"}));
    // Several names contain an o, but none has a word that starts with one.
    EXPECT_EQ(SearchManager::SearchByName(names, "o"), (std::vector<std::string>{}));
    EXPECT_EQ(SearchManager::SearchByName(names, "o."), (std::vector<std::string>{}));  // literal, no pattern
}

}  // namespace
