/*
 * These tests fill the init and balance proxies with a small reply and a bet, then check the text
 * that the help page's pay labels build from them. A label's type selects the table and its
 * symbolID the row or group in it; each non-zero entry becomes one line, from the highest count
 * down, with its multiple times the bet. The text is built when the label's object becomes active,
 * so Shown switches it off and on after every change. One label class writes counts and pays into
 * a single text, the other splits them over two.
 */
#include "engine/ui/RectTransform.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/HelpPayTableHandler.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using Korvane::Slot::HelpPayTableHandler;
using Korvane::Slot::HelpPayTableHandlerForText;
using GameType = HelpPayTableHandler::GameType;

// The init reply's pay tables (symbol 0 of the base game pays {0, 0, 5, 10, 50}, symbol 1 a
// multiple big enough that at a big bet the pay leaves 32 bits) and a bet of 20 on 25 lines.
class PayTableLabelTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        init = Shared<Korvane::Slot::InitProxy>();
        balance = Shared<Korvane::Slot::BalanceProxy>();
        Korvane::Protocol::InitResponseEntity reply;
        reply.executeSetting.emplace();
        reply.executeSetting->baseGameSetting.emplace();
        // The position in a row gives the count: entry i pays for i + 1 symbols, so 5, 10 and 50
        // are the multiples for three, four and five. The second row has a sixth entry to get its
        // large pay.
        reply.executeSetting->baseGameSetting->payTable = std::vector<std::optional<std::vector<int32_t>>>{
            std::vector<int32_t>{0, 0, 5, 10, 50}, std::vector<int32_t>{0, 0, 0, 0, 999, 200'000'000}};
        reply.executeSetting->freeGameSetting.emplace();
        reply.executeSetting->freeGameSetting->payTable =
            std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{0, 0, 1, 2, 3}};
        init->entity = reply;
        Bet(20);
        // The 25 lines matter to the Count type alone, which pays on the bet times the lines; the
        // other types tested here use the bet itself.
        balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, "none"}});
    }
    void TearDown() override {
        // The labels go before the base fixture is torn down.
        for (engine::GameObject* object : made) engine::Object::DestroyImmediate(object);
        SlotSceneFixture::TearDown();
    }
    // A bet option of its own, so the bet changes.
    void Bet(int32_t bet) {
        engine::OrderedMap<int32_t, int32_t> options;
        // Raising the level first gives every call a key not used before, and the same key is then
        // selected.
        options.Add(++level, bet);
        balance->SetBetOptions(options, level);
    }
    template <class Label>
    Label* Make(GameType type, int32_t symbol, bool showCount = true) {
        engine::GameObject* object = engine::GameObject::Create("PayTable");
        made.push_back(object);
        // Inactive until Shown is called, so the label does not build its text before its type,
        // symbol and count label are set.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Text>();
        auto* label = object->AddComponent<Label>();
        label->type = type;
        label->symbolID = symbol;
        label->needShowCount = showCount;
        // Only the two-label class has a count label, so this branch must be left out at compile
        // time for the other one.
        if constexpr (std::is_same_v<Label, HelpPayTableHandlerForText>) {
            engine::GameObject* counts = engine::GameObject::Create("Counts");
            counts->transform()->SetParent(object->transform());
            label->_textCountLabel = counts->AddComponent<engine::Text>();
        }
        return label;
    }
    static std::string Shown(HelpPayTableHandler* label) {
        // Switching off first makes sure that switching on is a real change, even when the label
        // is already showing.
        label->gameObject()->SetActive(false);
        label->gameObject()->SetActive(true);  // the page shows again
        return label->GetComponent<engine::Text>()->text();
    }
    static float Width(HelpPayTableHandler* label) {
        return label->GetComponent<engine::RectTransform>()->sizeDelta().x;
    }

    std::shared_ptr<Korvane::Slot::InitProxy> init;
    std::shared_ptr<Korvane::Slot::BalanceProxy> balance;
    std::vector<engine::GameObject*> made;
    int32_t level = 0;
};

TEST_F(PayTableLabelTest, EachPayingCountFromTheHighestDownPaysItsMultipleTimesTheBet) {
    auto* label = Make<HelpPayTableHandler>(GameType::BaseGame, 0);
    // At a bet of 20: 50 x 20 = 1,000, 10 x 20 = 200 and 5 x 20 = 100. The two zero entries at the
    // front produce no line.
    EXPECT_EQ(Shown(label),
              "<size=21>5</size> - <color=yellow>1,000</color>\n"
              "<size=21>4</size> - <color=yellow>200</color>\n"
              "<size=21>3</size> - <color=yellow>100</color>");
    EXPECT_EQ(Width(label), 160) << "1,000 is five characters";
    Bet(19);
    EXPECT_EQ(Shown(label),
              "<size=21>5</size> - <color=yellow>950</color>\n"
              "<size=21>4</size> - <color=yellow>190</color>\n"
              "<size=21>3</size> - <color=yellow>95</color>")
        << "the bet is read each time the page shows";
    // The width follows the longest pay: 950 has three characters and gives 100, where 1,000 gave
    // 160.
    EXPECT_EQ(Width(label), 100);

    label->needShowCount = false;
    label->type = GameType::FreeGame;
    // The free table's multiples 3, 2 and 1 at the bet of 19. Hiding the counts drops the number
    // and its size tag, while the dash before each pay remains.
    EXPECT_EQ(Shown(label), " - <color=yellow>57</color>\n - <color=yellow>38</color>\n - <color=yellow>19</color>");

    // Counts {3, 4, 5} with multiples {10, 20, 50}: the table {0, 0, 10, 20, 50}.
    label->type = GameType::Custom;
    label->customPayTableSymbolCount = {3, 4, 5};
    label->customPayTable = {10, 20, 50};
    // The count n goes to position n - 1, and the positions before the first listed count are
    // filled with 0. Both lists are matched by position.
    EXPECT_EQ(label->ParseCustomPayTable(), (std::vector<int32_t>{0, 0, 10, 20, 50}));
    label->type = GameType::Count;
    // 19 on 25 lines is 475.
    EXPECT_EQ(label->GetBet(), 19 * 25) << "a Count label pays on the total bet";
}

TEST_F(PayTableLabelTest, ACountLabelListsItsGroupsCountsFromTheInitReplyAtTheTotalBet) {
    // Entry i of a group's count pays is for i + 1 of its symbols; group 1 counts three symbols.
    init->entity->executeSetting->baseGameSetting->baseGameExtendSetting = nlohmann::ordered_json::parse(R"({
        "countPayTableMultiple": [[0, 0, 0, 0, 0, 0, 0, 0, 680], [0, 0, 0, 0, 3, 10, 34, 102, 340]],
        "countSymboId": [[1], [0, 1, 2]]})");
    auto* label = Make<HelpPayTableHandler>(GameType::Count, 1);
    // For group 1 the multiples 340, 102, 34, 10 and 3 stand at positions 8 down to 4, so they are
    // for nine to five symbols: 340 x 500 = 170,000 and 3 x 500 = 1,500.
    EXPECT_EQ(Shown(label),
              "<size=21>9</size> - <color=yellow>170,000</color>\n"
              "<size=21>8</size> - <color=yellow>51,000</color>\n"
              "<size=21>7</size> - <color=yellow>17,000</color>\n"
              "<size=21>6</size> - <color=yellow>5,000</color>\n"
              "<size=21>5</size> - <color=yellow>1,500</color>")
        << "20 on 25 lines: a total bet of 500";
    // For this type symbolID is a group position. The reply has groups 0 and 1, so 2 lies just
    // past the end and must yield an empty text.
    label->symbolID = 2;
    EXPECT_EQ(Shown(label), "") << "a group the table does not have pays nothing";
}

TEST_F(PayTableLabelTest, AMixLabelListsItsGroupsPaysFromTheInitReplyAtTheBet) {
    // The reply sends its mixed groups as JSON text; group 1 is any three of symbols 2, 3 and 4.
    init->entity->executeSetting->baseGameSetting->mixGroupSetting = nlohmann::ordered_json(
        R"([{"count": 5, "symbol": [0, 1], "payTable": [0, 0, 8, 16, 40]},
            {"count": 3, "symbol": [2, 3, 4], "payTable": [0, 0, 4]}])");
    auto* label = Make<HelpPayTableHandlerForText>(GameType::Mix, 1);
    // The returned text is not used here; the call is made to rebuild the label, and both of its
    // texts are read afterwards.
    Shown(label);
    EXPECT_EQ(label->_textCountLabel->text(), "3 - ");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "80") << "the multiple 4 at the bet of 20";
    label->symbolID = 0;
    Shown(label);
    // Group 0 pays 40, 16 and 8 times the bet of 20. Counts and pays are separate texts with the
    // same number of lines, so each pay stands beside its count.
    EXPECT_EQ(label->_textCountLabel->text(), "5 - \n4 - \n3 - ");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "800\n320\n160");
    label->symbolID = 2;
    Shown(label);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "") << "a group the reply does not have pays nothing";
}

TEST_F(PayTableLabelTest, APayBeyondThirtyTwoBitsIsShownWhole) {
    // The product needs 64 bits: the multiple and the bet each fit in 32, so they must be widened
    // before they are multiplied.
    Bet(1'000);  // 200,000,000 x 1,000 = 2 x 10^11
    auto* label = Make<HelpPayTableHandler>(GameType::BaseGame, 1);
    EXPECT_EQ(Shown(label),
              "<size=21>6</size> - <color=yellow>200,000,000,000</color>\n"
              "<size=21>5</size> - <color=yellow>999,000</color>");
    auto* pair = Make<HelpPayTableHandlerForText>(GameType::BaseGame, 1);
    Shown(pair);
    EXPECT_EQ(pair->_textCountLabel->text(), "6 - \n5 - ");
    EXPECT_EQ(pair->_textLabel->text(), "200,000,000,000\n999,000");

    // With its counts hidden, the two-label class writes bare pays without a dash, because the
    // dash belongs to the count text.
    auto* hidden = Make<HelpPayTableHandlerForText>(GameType::BaseGame, 0, false);
    Shown(hidden);
    EXPECT_EQ(hidden->_textCountLabel->text(), "") << "counts hidden: the count label stays empty";
    EXPECT_EQ(hidden->_textLabel->text(), "50,000\n10,000\n5,000");
}

}  // namespace
