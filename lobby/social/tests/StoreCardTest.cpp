/*
 * Drives the store card from a tap on a directory row to its closing, and checks the texts and
 * icons shown, the analytics events, the URLs opened and the bundles unloaded. The fixture
 * supplies the table text, the icon set, a recording analytics backend and a recording unload
 * hook. Tests change store_ first and then call TapRow, because the row takes the store there.
 * Closing is observed one frame later, so tests run a frame before they look for the card again.
 */
#include "app/lobby/StoreGameObj.h"
#include "app/lobby/StoreItemObj.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/EventManager.h"
#include "data/TableManager.h"
#include "data/bundles/CommonSourceManager.h"
#include "engine/device/Application.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAnalytics.h"
#include "engine/ui/Button.h"
#include "lobby/social/SingleStoreInfoPanel.h"
#include "lobby/social/SocialPanels.h"

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

// Tables, icons, analytics and panel hooks are reached through statics, so SetUp installs them for
// each test and TearDown clears the icons, the pending request and the platform.
class StoreCardTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        // Row 408 supplies the "Games here" caption that the first test expects in StoreGameTxt.
        TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 408, "Eng": "Games here"}]})", false);
        auto icons = std::make_unique<GameSmallIconSetting>(std::vector<int32_t>{});
        // Names count from 1 while positions count from 0: "small5" sits at index 4. Twelve icons
        // are enough for the highest id used here, 11.
        for (int i = 1; i <= 12; ++i)
            icons->SourceIcon.push_back(
                engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), "small" + std::to_string(i)));
        CommonSourceManager::Instance()->GameSmallIcon = std::move(icons);
        analytics_ = std::make_shared<engine::sdk::ScriptedAnalytics>();
        engine::sdk::Platform::SetAnalytics(analytics_);
        SocialPanels::BindHooks();
        // Set after BindHooks, so this recorder is the hook left in place whatever BindHooks
        // installs. It captures the fixture and must not run after the fixture is gone.
        PanelManager::Hooks().unloadAssetBundle = [this](PanelBundleRequest& request) {
            unloaded_.push_back(request.bundlePath);
        };
        store_.Name = "Ash Street";
        store_.Address = "1 Ash Street";
        store_.PhoneNumber = "555 0100";
        // Mixes two usable ids with a string and a zero, so the card has to filter the list down
        // to 5 and 11.
        store_.GameLists = Json::Parse(std::string_view(R"([5, 11, "x", 0])"));
    }
    // Undoes SetUp in reverse: the test's own statics go first and the base fixture last.
    void TearDown() override {
        CommonSourceManager::Instance()->GameSmallIcon.reset();
        SingleStoreInfoPanel::_request.reset();
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // Null when no card exists, which lets it serve both as the wait condition in TapRow and as
    // the check that a card has closed.
    static SingleStoreInfoPanel* Card() { return engine::Object::FindObjectOfType<SingleStoreInfoPanel>(); }
    // Taps the store's row of the directory and waits for its card.
    SingleStoreInfoPanel* TapRow() {
        auto* row = engine::GameObject::Create("Row")->AddComponent<StoreItemObj>();
        row->SetItemIndex(store_, false);
        row->OnClickStoreInfo();
        // The card is awaited rather than expected at once. An earlier card must be gone by now,
        // or it would satisfy the condition and be returned in place of the new one.
        RunUntil([] { return Card() != nullptr; });
        return Card();
    }

    StoreSingleData store_;
    std::shared_ptr<engine::sdk::ScriptedAnalytics> analytics_;
    // Bundle paths in the order in which their unloading was requested.
    std::vector<std::string> unloaded_;
};

TEST_F(StoreCardTest, ARowTapReportsTheStoreAndOpensItsCardWithAnIconForEachGameItLists) {
    SingleStoreInfoPanel* card = TapRow();
    ASSERT_TRUE(card);
    ASSERT_EQ(analytics_->events().size(), 1u);
    EXPECT_EQ(analytics_->events()[0].name, "[StoreInfo]:Ash Street");
    EXPECT_EQ(card->transform()->parent(), canvasObject->transform());
    EXPECT_EQ(card->StoreNameTxt->text(), "Ash Street");
    EXPECT_EQ(card->AddressTxt->text(), "1 Ash Street");
    EXPECT_EQ(card->PhoneTxt->text(), "555 0100");
    EXPECT_EQ(card->StoreGameTxt->text(), "Games here");
    EXPECT_EQ(card->gameIds(), (std::vector<int32_t>{5, 11}));  // "x" and 0 name no game

    engine::Engine::RunFrames(1);  // the list lays its items out
    engine::Transform* content = card->ScrollRectObj->itemContainer();
    ASSERT_EQ(content->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* icon = content->GetChild(i)->gameObject()->GetComponent<StoreGameObj>();
        ASSERT_TRUE(icon);
        // Item order follows gameIds: item 0 has type 5 and sprite "small5", item 1 has type 11
        // and sprite "small11".
        EXPECT_EQ(icon->type(), card->gameIds()[static_cast<size_t>(i)]);
        EXPECT_EQ(icon->GameImg->sprite()->name, "small" + std::to_string(icon->type()));
    }
}

TEST_F(StoreCardTest, AStoreWithoutAGameListShowsNoIcons) {
    // An empty array, a null and an object that merely contains an array must all give an empty
    // list.
    for (const char* list : {"[]", "null", R"({"games": [5]})"}) {
        SCOPED_TRACE(list);
        store_.GameLists = Json::Parse(std::string_view(list));
        SingleStoreInfoPanel* card = TapRow();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->gameIds().empty());
        EXPECT_EQ(card->ScrollRectObj->itemContainer()->childCount(), 0);
        // The card is closed and a frame run before the next pass, so that TapRow finds the new
        // card and not this one.
        card->OnClickClose();
        engine::Engine::RunFrames(1);
    }
}

TEST_F(StoreCardTest, TheLobbyClosesACardWithoutUnloadingItsTemplateAndItsOwnButtonUnloadsIt) {
    ASSERT_TRUE(TapRow());
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::CloseLobbyUI, engine::ObjectArray{});
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(unloaded_.empty());

    SingleStoreInfoPanel* card = TapRow();
    ASSERT_TRUE(card);
    card->OnClickClose();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Card(), nullptr);
    // Exactly one path, although two cards were closed: the close through the lobby event added
    // none.
    EXPECT_EQ(unloaded_, std::vector<std::string>{"storeinfo/prefabs/singlestoreinfopanel"});
    // The closed cards no longer hear the lobby.
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::CloseLobbyUI, engine::ObjectArray{});
}

TEST_F(StoreCardTest, TheAddressOpensAMapSearchAndThePhoneDialsEachReportedToAnalytics) {
    store_.Address = "1 Ash Street, Fenby";
    // The number dialled is separate from PhoneNumber, which is the text the card shows.
    store_.CallPhoneNumber = "+1 555 0100";
    SingleStoreInfoPanel* card = TapRow();
    ASSERT_TRUE(card);
    // Remembers how many URLs were already recorded, so that the comparison below covers just the
    // two opened by these taps.
    const size_t opened = engine::Application::openedURLs().size();
    engine::GameObject* address = card->AddressTxt->gameObject();
    engine::GameObject* phone = card->PhoneTxt->gameObject();
    address->GetComponent<engine::Button>()->onClick().Invoke();
    phone->GetComponent<engine::Button>()->onClick().Invoke();
    const std::vector<std::string>& urls = engine::Application::openedURLs();
    // Both values are escaped: a space becomes "+", the comma "%2C" and the leading plus of the
    // phone number "%2B".
    EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<std::ptrdiff_t>(opened), urls.end()),
              (std::vector<std::string>{std::string(SingleStoreInfoPanel::MapSearchAddress) + "1+Ash+Street%2C+Fenby",
                                        "tel:%2B1+555+0100"}));
    const auto& events = analytics_->events();
    ASSERT_GE(events.size(), 2u);
    // Counted from the end, since the row tap has already recorded an event. The two taps differ
    // in their first parameter key, not in the event name.
    EXPECT_EQ(events[events.size() - 2].name, "[StoreInfo]:Ash Street");
    EXPECT_EQ(events[events.size() - 2].parameters.begin()->first, "Address");
    EXPECT_EQ(events.back().parameters.begin()->first, "Phone");
}

}  // namespace
