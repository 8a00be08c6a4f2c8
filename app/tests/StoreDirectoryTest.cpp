/*
 * Tests the store directory panel and its parts: the tabs, region list and brand filter that
 * decide which stores are listed, the reward layout for each login platform, and the taps on a
 * store row and a game icon. The fixture loads small tables, and Open brings the panel up through
 * the panel manager as the lobby would. Names then reads the filtered data and Rows what the list
 * really displays, so a test can check the filter and the binding apart. Hooks stand in for the
 * dialogs and the store detail and record what was asked.
 */
#include "app/lobby/StoreGameObj.h"
#include "app/lobby/StoreInfoPanel.h"
#include "app/lobby/StoreItemObj.h"
#include "app/lobby/StoreRewardsObj.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/StoreData.h"
#include "engine/input/EventSystem.h"
#include "engine/object/Transform.h"

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Tab = StoreInfoPanel::StoreTabType;

class StoreDirectoryTest : public lobbytest::LobbyPanelFixture {
protected:
    // The ids run against the alphabet, so a list in name order cannot be table order by chance.
    // Charlie and Bravo (3, 4) have an activity, Delta and Bravo (1, 4) carry the brand mark, and
    // only Bravo has both.
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        TableManager::AddTable(
            R"({"ClassName": "#store", "Rows": [{"Id": 1, "AllStore": [1, 2, 3, 4], "ActivityStore": [3, 4]}],
            "Sheets": {"a": {"ClassName": "#allstroe", "Rows": [
                {"Id": 1, "Name": "Delta", "Region": 1, "Tessomar": 1}, {"Id": 2, "Name": "Alpha", "Region": 2},
                {"Id": 3, "Name": "Charlie", "Region": 1}, {"Id": 4, "Name": "Bravo", "Region": 1, "Tessomar": 1}]},
                       "r": {"ClassName": "#region", "Rows": [{"Id": 0, "Region": "All"}, {"Id": 1, "Region": "South"},
                                                                {"Id": 2, "Region": "North"}]}}})",
            false);
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 403, "Eng": "No stores"}, {"Id": 409, "Eng": "Stores"}]})",
            false);
        GameDatasManager::Register(std::make_shared<Common::Data::StoreData>());
    }

    // The panel is fetched from its manager entry once the opening coroutine has ended. The result
    // is null if the entry holds no panel of this type, so callers assert it first.
    StoreInfoPanel* Open(engine::ObjectArray objs) {
        engine::CoroutineHandle opening = CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(PanelType::StorePanel, canvasObject, PopType::None, std::move(objs)));
        RunUntil([&] { return !opening.IsRunning(); });
        engine::Engine::RunFrames(2);  // the list binds its rows
        return dynamic_cast<StoreInfoPanel*>(PanelManager::Instance().Entry(PanelType::StorePanel)->Panel.Get());
    }
    // Reads the panel's data after tab and filters, whether or not the list has a row object for
    // each store.
    static std::vector<std::string> Names(const StoreInfoPanel& panel) {
        std::vector<std::string> names;
        for (const StoreSingleData& store : panel.GetNowData()) names.push_back(store.Name);
        return names;
    }
    // The rows the list shows, in data order, with their activity badges.
    static std::vector<std::string> Rows(const StoreInfoPanel& panel) {
        // The order of the children need not be the data order, so the rows are sorted by object
        // name. A map compares names as text, which is enough for the four stores at most used
        // here.
        std::map<std::string, std::string> byName;
        engine::Transform* content = panel.ScrollRectObj->itemContainer();
        for (int32_t i = 0; i < content->childCount(); ++i) {
            auto* row = content->GetChild(i)->gameObject()->GetComponent<StoreItemObj>();
            byName[content->GetChild(i)->gameObject()->name()] =
                row->StoreTxt->text() + (row->ActivityObj->activeSelf() ? "*" : "");
        }
        std::vector<std::string> rows;
        for (auto& [name, text] : byName) rows.push_back(text);
        return rows;
    }
};

// The filters add up: South leaves Bravo, Charlie and Delta, the brand filter then drops Charlie,
// and the activity tab drops Delta. Each step starts from the state the one before it left.
TEST_F(StoreDirectoryTest, StoresAreListedByNameAfterTheRegionAndBrandFilters) {
    StoreInfoPanel* panel = Open({});  // an advert link passes no arguments
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->nowType(), Tab::ALLS_TORE);
    EXPECT_EQ(panel->StoreInfoTitle->text(), "Stores");
    EXPECT_EQ(Rows(*panel), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(panel->RegionDropDown->captionText()->text(), "All");
    EXPECT_TRUE(panel->FilterTessomarBar->activeSelf());

    // The argument is the position in the dropdown, not the region id. The regions are listed as
    // All, North, South, so position 2 stands for id 1.
    panel->OnClickRegion(2);  // "South", region 1
    EXPECT_EQ(panel->regionId(), 1);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(panel->ScrollRectObj->itemCount(), 3);
    panel->OnClickFilterTessomar();
    EXPECT_TRUE(panel->FilterTessomarCheck->activeSelf());
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Bravo", "Delta"}));

    // The activity tab hides the filter bar but keeps its filter.
    panel->TabSwitch(panel->TabButtons[1].Get());
    EXPECT_EQ(panel->nowType(), Tab::ACTIVI_STORE);
    EXPECT_FALSE(panel->FilterTessomarBar->activeSelf());
    EXPECT_EQ(Names(*panel), std::vector<std::string>{"Bravo"});

    // Alpha is the only store in the North and is not in the activity list, so nothing is left and
    // the notice takes the place of the rows.
    panel->OnClickRegion(1);  // "North": no activity there
    EXPECT_TRUE(panel->StoreNotActivityPanel->activeSelf());
    EXPECT_EQ(panel->StoreNotActivityText->text(), "No stores");
    EXPECT_EQ(panel->ScrollRectObj->itemCount(), 0);
}

// The shipped panel's region list opens from its dropdown with one row a region, and the row
// tapped filters the list and becomes the caption.
TEST_F(StoreDirectoryTest, TheRegionListOpensAndTheTappedRowFiltersTheStores) {
    StoreInfoPanel* panel = Open({});
    ASSERT_TRUE(panel);
    const struct {
        const char* row;
        int32_t region;
        std::vector<std::string> stores;
    } cases[] = {{"Item 2: South", 1, {"Bravo", "Charlie", "Delta"}},
                 {"Item 1: North", 2, {"Alpha"}},
                 {"Item 0: All", 0, {"Alpha", "Bravo", "Charlie", "Delta"}}};
    // The cases share one panel, so each tap must replace the region chosen before it. Ending on
    // All shows that the full list comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        engine::GameObject* dropdown = panel->RegionDropDown->gameObject();
        ASSERT_TRUE(engine::EventSystem::Tap(dropdown));
        engine::Engine::RunFrames(1);
        ASSERT_TRUE(panel->RegionDropDown->isExpanded());
        // The rows are looked up only after the list is known to be open, under the name the
        // dropdown gives its open list.
        engine::Transform* row = dropdown->transform()->Find(std::string("Dropdown List/") + c.row);
        ASSERT_TRUE(row);
        ASSERT_TRUE(engine::EventSystem::Tap(row->gameObject()));
        engine::Engine::RunFrames(1);
        EXPECT_FALSE(panel->RegionDropDown->isExpanded());
        EXPECT_EQ(panel->regionId(), c.region);
        EXPECT_EQ(Names(*panel), c.stores);
        // The prefix "Item 2: " is eight characters long, so "Item 2: South" leaves the caption
        // "South". This holds for positions of one digit.
        EXPECT_EQ(panel->RegionDropDown->captionText()->text(), std::string(c.row).substr(8));
    }
}

// The two true arguments together select the activity tab and switch the brand filter on, which
// leaves Bravo; the star is added by Rows for an active badge. The panel is closed by the lobby
// event and not by a direct call, so this also covers its subscription.
TEST_F(StoreDirectoryTest, OpeningOnTheActivityTabWithTheFilterShowsBadgesAndClosesWithTheLobbyUI) {
    StoreInfoPanel* panel = Open({engine::Any(true), engine::Any(true)});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->nowType(), Tab::ACTIVI_STORE);
    EXPECT_TRUE(panel->isFilterTessomar());
    EXPECT_TRUE(panel->TabButtons[1]->IsOn());
    EXPECT_EQ(Rows(*panel), std::vector<std::string>{"Bravo*"});

    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::CloseLobbyUI, engine::ObjectArray{});
    EXPECT_FALSE(PanelManager::Instance().Entry(PanelType::StorePanel)->IsActive);
}

TEST_F(StoreDirectoryTest, TheStoreRewardLayoutFollowsTheLoginPlatform) {
    auto* rewards = engine::GameObject::Create("Rewards")->AddComponent<StoreRewardsObj>();
    rewards->ConnectFB = engine::GameObject::Create("ConnectFB");
    rewards->Scan = engine::GameObject::Create("Scan");
    rewards->CollectTime = engine::GameObject::Create("CollectTime");
    rewards->CollectTime->transform()->SetPosition({5, 5, 0});
    struct Case {
        LoginPlatform platform;
        bool connect, scan;
        float y;
    };
    // Apple's expected height is the 5 set above, so it runs before the two cases that move the
    // object. With both buttons shown it stays there; with one hidden it goes to -146 or -100.
    for (const Case& c : {Case{LoginPlatform::Apple, true, true, 5}, Case{LoginPlatform::Guest, true, false, -146},
                          Case{LoginPlatform::Facebook, false, true, -100}}) {
        rewards->SetPanelStatus(c.platform);
        EXPECT_EQ(rewards->ConnectFB->activeSelf(), c.connect);
        EXPECT_EQ(rewards->Scan->activeSelf(), c.scan);
        EXPECT_FLOAT_EQ(rewards->CollectTime->transform()->position().y, c.y);
    }
}

// Both hooks write to one vector, so the comparison also fixes the order: the tap is reported
// first and the detail opened after it.
TEST_F(StoreDirectoryTest, ARowTapReportsTheStoreAndOpensItsDetailAndAGameIconAsksToOpenItsGame) {
    std::vector<std::string> seen;
    LobbyPanelHooks::Instance().sendStoreInfo = [&](const std::string& store, const std::string& clickType) {
        seen.push_back(store + " " + clickType);
    };
    // An engine::Coroutine does not run until it is started, so the "open" entry proves that the
    // tap started it and did not merely call the hook. No frame passes before the check, so it
    // starts within the tap.
    LobbyPanelHooks::Instance().openSingleStore = [&](engine::GameObject* parent,
                                                      const StoreSingleData& store) -> engine::Coroutine {
        seen.push_back("open " + store.Name + (parent == canvasObject ? " on MainCanvas" : ""));
        co_return;
    };
    StoreInfoPanel* panel = Open({});
    ASSERT_TRUE(panel);
    engine::Transform* content = panel->ScrollRectObj->itemContainer();
    ASSERT_GT(content->childCount(), 0);
    // The first child may show any store, so the expected name is read from the row itself.
    StoreItemObj* row = content->GetChild(0)->gameObject()->GetComponent<StoreItemObj>();
    row->OnClickStoreInfo();
    const std::string name = row->data().Name;
    EXPECT_EQ(seen, (std::vector<std::string>{name + " Click", "open " + name + " on MainCanvas"}));

    std::vector<std::string> asked;
    PanelManager::Hooks().stringMsg = [](int32_t row) { return "M" + std::to_string(row); };
    PanelManager::Hooks().okDialog = [&](const std::string& msg, std::function<void()>) { asked.push_back(msg); };
    // Every game but 9 counts as open, so the icon set to 9 takes the refusing path and asks with
    // string row 402.
    PanelManager::Hooks().checkGameOpen = [](int32_t id) { return id != 9; };
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<StoreGameObj>();
    icon->SetItemIndex(9);
    icon->OnClickGame();
    EXPECT_EQ(asked, std::vector<std::string>{"M402"});  // not open on the server
}

}  // namespace
