/*
 * Opens the shop on product tables built in memory and checks what its cells show, when the list
 * scrolls, that the game is suspended while it is open, and which product a buy button sends to
 * the store. A test calls Shop() to fill the shop data before Open() shows the panel. Scripted
 * attribution and billing take the place of the platform's services and record what they are
 * asked. Two more tests need no panel: they read the shipped shop and advert tables and check
 * rules their numbers and ids must keep.
 */
#include "app/LobbyGameUpdate.h"
#include "app/tests/LobbyLayoutChecks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/TableManager.h"
#include "data/models/LobbyData.h"
#include "data/models/ShopData.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedStoreBilling.h"
#include "lobby/social/BingoIAPManager.h"
#include "lobby/social/ProductItem.h"
#include "lobby/social/ShopPanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/StoreIAPManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Common::Event::EventTable::LobbyUpdate;
using Json = nlohmann::ordered_json;

// A product row: id, credits, best tag, extra value, base value.
Json Product(int32_t id, int64_t credits, int32_t bestTag, int32_t extra, int32_t base) {
    // Credits are the third number of the first ItemValue entry, the same place the shipped table
    // is read from below. The store id is "coins." and the row id, so row 3 is sold as "coins.3".
    return {{"Id", id},           {"ProductId", "coins." + std::to_string(id)},
            {"ProductType", 1},   {"DollarSign", "$"},
            {"Price", 4.99},      {"ItemValue", Json::array({Json::array({2, 0, credits})})},
            {"IconType", 0},      {"BgType", 1},
            {"BestTag", bestTag}, {"ExtraValue", extra},
            {"BaseValue", base}};
}

class ShopPanelTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        // Attribution is set before any panel opens, so the event sent on opening lands in this
        // test's own recorder.
        engine::sdk::Platform::SetAttribution(attribution_);
        SocialPanels::BindHooks();
        // The attribution event must report this number as the plain text "1234567".
        user_->Credit = 1234567;
        LobbyShellHooks::Instance().lobbyGameType = [] { return static_cast<int32_t>(LobbyGameType::BingoGame); };
    }
    void TearDown() override {
        // The purchase in hand, the store manager, the platform services and the suspend keys are
        // shared by the whole process. A key left over, for one, would break the exact comparison
        // of the suspend list in a later test.
        BingoIAPManager::Instance()->buyingProductData.reset();
        StoreIAPManager::Reset();
        engine::sdk::Platform::Reset();
        LobbyGameUpdate::GameSuspendKeys().clear();
        LobbyPanelFixture::TearDown();
    }
    // A shop of `count` products: the first two tagged and discounted, the rest plain.
    void Shop(int32_t count) {
        Json products = Json::array(), layout = Json::array();
        for (int32_t id = 1; id <= count; ++id) {
            // Only id 1 has a tag, an extra and a base value. From id 2 on, a product has 1000
            // times its id in credits and zeros for the rest, so id 2 shows "2,000".
            products.push_back(id == 1 ? Product(id, 60000, 2, 6000, 50000) : Product(id, 1000 * id, 0, 0, 0));
            layout.push_back(id);
        }
        // In this JSON library a braced list made up wholly of pairs that start with a string
        // becomes an object, and other lists become arrays. The extra braces round a single row
        // therefore keep "Rows" an array.
        const Json book{{"ClassName", "#shop"},
                        {"Sheets",
                         {{"l", {{"ClassName", "#layout"}, {"Rows", {{{"Id", 1}, {"Data", layout}}}}}},
                          {"p", {{"ClassName", "#product"}, {"Rows", products}}},
                          {"k", {{"ClassName", "#package"}, {"Rows", Json::array()}}},
                          {"s", {{"ClassName", "#system"}, {"Rows", Json::array()}}},
                          {"t",
                           {{"ClassName", "#tag"},
                            {"Rows", {{{"Id", 1}, {"Eng", "Popular"}}, {{"Id", 2}, {"Eng", "Best value"}}}}}}}}};
        CSSettingsV3::Reset();  // the books read the tables afresh
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 1308, "Eng": "Shop"}, {"Id": 1309, "Eng": "Buy"},
            {"Id": 1303, "Eng": "+{1} extra"}]})",
            true);
        TableManager::AddTable(book.dump(), true);
        // The model is registered only if it is not there yet, because Shop() can run twice in one
        // test, as in the scroll test. SetShopData() then runs again on the same object.
        if (!GameDatasManager::Contains<Common::Data::ShopData>())
            GameDatasManager::Register(std::make_shared<Common::Data::ShopData>());
        GameDatasManager::Get<Common::Data::ShopData>().SetShopData();
    }
    // Waits for the panel object, then gives it two frames before a test looks at its cells.
    // Returns null if the panel never came.
    ShopPanel* Open() {
        CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(PanelType::ShopPanel, canvasObject, PopType::None, {}));
        RunUntil([] { return engine::Object::FindObjectOfType<ShopPanel>() != nullptr; });
        engine::Engine::RunFrames(2);
        return engine::Object::FindObjectOfType<ShopPanel>();
    }
    // Sorting by item index makes the result independent of the order of the child objects. As the
    // ids start at 1 and are laid out in order, cells[2] is product 3.
    static std::vector<ProductItem*> Cells(ShopPanel& panel) {
        std::vector<ProductItem*> cells = panel.gameObject()->GetComponentsInChildren<ProductItem>();
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->itemIndex() < b->itemIndex(); });
        return cells;
    }
    static std::vector<std::string> Texts(const ProductItem& cell) {
        return engine::ConsolePresenter::VisibleTexts(*cell.gameObject());
    }

    std::shared_ptr<engine::sdk::ScriptedAttribution> attribution_ =
        std::make_shared<engine::sdk::ScriptedAttribution>();
};

TEST_F(ShopPanelTest, EachProductShowsItsPriceCreditsAndTagsAndTheShopHoldsTheGameWhileOpen) {
    Shop(3);
    // Taken before the panel opens, so an equal count after closing shows that it removed as many
    // handlers as it added.
    const int handlersBefore = Common::Event::EventManager::LobbyEvent()->Count();
    ShopPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->TitleText->text(), "Shop");
    EXPECT_EQ(panel->ShopScrollRect->itemCount(), 3);
    EXPECT_FALSE(panel->ShopScrollRect->scrolling().vertical);
    EXPECT_FALSE(panel->ShopScrollRect->scrolling().horizontal);
    lobbytest::ExpectEachButtonReachesAHandlerOfThatName(*panel->gameObject());

    const std::vector<ProductItem*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 3u);
    // The tagged, discounted product: its tag, the struck-out base credits and the extra tag.
    EXPECT_EQ(Texts(*cells[0]),
              (std::vector<std::string>{"Best value", "60,000", "<s>50,000</s>", "+6000 extra", "$ 4.99", "Buy"}));
    // A plain one: no tag, no base credits, no extra tag.
    EXPECT_EQ(Texts(*cells[1]), (std::vector<std::string>{"2,000", "$ 4.99", "Buy"}));
    EXPECT_FALSE(cells[1]->BestTag->gameObject()->activeSelf());
    EXPECT_EQ(LobbyGameUpdate::GameSuspendKeys(), std::vector<std::string>{"ShopPanel"});

    // Opening the shop must report exactly one event, so a second report for the same opening
    // fails here.
    ASSERT_EQ(attribution_->events().size(), 1u);
    EXPECT_EQ(attribution_->events()[0].name, "af_viewstore");
    EXPECT_EQ(attribution_->events()[0].values.At("PlayerCredit"), "1234567");

    // Any sender of CloseLobbyUI closes it, and the game goes free.
    Common::Event::EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::CloseLobbyUI, engine::ObjectArray{});
    engine::Engine::RunFrames(1);
    EXPECT_EQ(engine::Object::FindObjectOfType<ShopPanel>(), nullptr);
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
    EXPECT_EQ(Common::Event::EventManager::LobbyEvent()->Count(), handlersBefore);
}

TEST_F(ShopPanelTest, SixProductsStayPutAndSevenScrollVertically) {
    // The two counts stand on either side of the limit, so moving it by one product in either
    // direction fails a round.
    for (const auto& [count, scrolls] : std::vector<std::pair<int32_t, bool>>{{6, false}, {7, true}}) {
        Shop(count);
        ShopPanel* panel = Open();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->ShopScrollRect->scrolling().vertical, scrolls) << count;
        EXPECT_FALSE(panel->ShopScrollRect->scrolling().horizontal);
        // The first panel must be gone before the next round, or Open() would find it at once and
        // the test would check the old list again.
        panel->OnClose();
        engine::Engine::RunFrames(1);
    }
}

TEST_F(ShopPanelTest, ABuyButtonBuysItsOwnProductForTheShop) {
    Shop(3);
    auto store = std::make_shared<engine::sdk::ScriptedStoreBilling>();
    // The outcome is queued before anything is bought, so the scripted store has its answer, a
    // cancel, ready for the purchase.
    store->purchaseOutcomes.Push(engine::sdk::PurchaseOutcome::Cancelled());
    engine::sdk::Platform::SetBilling(store);
    BingoIAPManager::Instance()->Init();
    ASSERT_TRUE(RunUntil([&] { return store->IsInitialized(); }));
    ShopPanel* panel = Open();
    ASSERT_TRUE(panel);
    // The third cell is used because a button that always bought the first product would pass on
    // the first cell. Here the store must get "coins.3" and the pending purchase must hold index
    // 3.
    Cells(*panel)[2]->OnClickBuyBtn();
    EXPECT_EQ(store->CallsTo("InitiatePurchase"),
              (std::vector<engine::sdk::CallRecord>{{"InitiatePurchase", {"coins.3"}}}));
    ASSERT_TRUE(BingoIAPManager::Instance()->buyingProductData);
    EXPECT_EQ(BingoIAPManager::Instance()->buyingProductData->BuyingType, ::BuyingType::Shop);
    EXPECT_EQ(BingoIAPManager::Instance()->buyingProductData->Index, 3);
    // The loading mask falling to 0 marks the end of the purchase. Looking for the shop any
    // earlier would not show that it survives the cancel.
    ASSERT_TRUE(RunUntil([this] { return root_->MaskCount(MainControl::MaskType::ResourceLoading) == 0; }));
    EXPECT_TRUE(engine::Object::FindObjectOfType<ShopPanel>());  // the shop stays open after a cancelled purchase
}

}  // namespace

namespace {

// What a cell shows must be what it pays: the struck-out base and the extra tag add up to the credits.
TEST(ShippedShopBook, EachDiscountedProductsBaseAndExtraAddUpToTheCreditsItPays) {
    std::ifstream in(engine::BuildPaths::Content() / "bundles/table_shop/shop.json");
    // A file that cannot be opened fails here with a clear message, before the parser throws on
    // empty input.
    ASSERT_TRUE(in);
    const Json book = Json::parse(in);
    for (const Json& row : book.at("Sheets").at("product").at("Rows")) {
        SCOPED_TRACE(row.at("ProductId").get<std::string>());
        const int64_t credits = row.at("ItemValue").at(0).at(2).get<int64_t>();
        const int64_t base = row.at("BaseValue").get<int64_t>(), extra = row.at("ExtraValue").get<int64_t>();
        // A base of 0 means that no discount is shown, so there is no sum to check: a plain
        // product with 2,000 credits has 0 + 0 and would fail.
        if (base != 0) {
            EXPECT_EQ(base + extra, credits);
        }
        EXPECT_GE(extra, 0);
    }
}

// A slot or bingo game short of credit queues the shop's packages and then entry 111; without its
// row the series skips it and the player is told nothing.
TEST(ShippedAdvertBook, TheCreditShortageEntryOpensTheShop) {
    std::ifstream in(engine::BuildPaths::Content() / "bundles/table_adv/adv.json");
    ASSERT_TRUE(in);
    const Json book = Json::parse(in);
    // Matches are counted to the end of the table, so both a missing row (0) and a doubled one (2)
    // fail the last check.
    int found = 0;
    for (const Json& row : book.at("Sheets").at("advsystemList").at("Rows")) {
        if (row.at("Id") != 111) continue;
        ++found;
        // The table stores bare numbers. Comparing them with the enums makes this test fail if
        // either side is renumbered alone.
        EXPECT_EQ(row.at("SystemType").get<int32_t>(), static_cast<int32_t>(SystemType::LobbySystem));
        EXPECT_EQ(row.at("SystemId").get<int32_t>(), static_cast<int32_t>(PanelType::ShopPanel));
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
