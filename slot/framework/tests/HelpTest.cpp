/*
 * Drives a help screen built in code through bus messages and compares its labels with the lobby
 * record and the language tables. SetUp fills the lobby record first, then the language service
 * and the proxies, and builds the screen last, when all its sources exist. The tests open the
 * screen by message, turn pages through the slider control, and broadcast spins, wins and scatter
 * triggers to see the machine page count them. The page writes into the lobby's own record, so the
 * tests check both the labels and that record.
 */
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/tests/StandardErrorCapture.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/console/SlotConsole.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/HelpEvent.h"
#include "slot/framework/ui/HelpView.h"
#include "slot/framework/ui/Help_MachineInfoView.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot;

// A game with a paged help screen (rules, pay lines, the machine page) over the lobby's record
// of the machine; the language tables give the titles and the machine line.
class HelpTest : public slottest::SlotSceneFixture {
protected:
    // The agent has to be installed, chosen as provider and loaded before its lobby data is
    // fetched; the reference cast throws if the provider is some other type.
    void SetUp() override {
        SlotSceneFixture::SetUp();
        SlotAgent::Install();
        GameBridge::Instance()->SwitchSlotGameProvider();
        GameBridge::Instance()->Load();
        auto& lobby = dynamic_cast<SlotAgent&>(GameBridge::Instance()->GameProvider()).LobbyToGameData();
        lobby.gameName = "Sample";
        lobby.hallName = "Gold Hall";
        FillLobbyRecords(lobby);
        MakeLanguage();
        state = Shared<GameStateProxy>();
        state->curScene = GameScene::Base;
        balance = Shared<BalanceProxy>();
        balance->SetLineWayInfoOption({{25, 25, std::nullopt}});
        balance->SetBetOptions({{1, 2}}, 1);  // a total bet of 50
        spin = Shared<SpinProxy>();
        MakeScreen();
    }
    // The machine record and the game setting, as the lobby gives them.
    virtual void FillLobbyRecords(::LobbyToGameData& lobby) {
        // Points into the lobby's optional, so it shows the changes the page makes and is valid
        // until that optional is filled again or destroyed.
        machine = &lobby.machineInfo.emplace();
        machine->MachineNumber = 17;
        // The first entry is the running count since the last free game, the rest are earlier
        // intervals, newest first. The big-win list is left out on purpose; a test checks what the
        // page puts in its place.
        machine->LastFreeGameCountList = {12, 30, 0, 45};
        // Neither the order nor the set of months matches the display keys: 50 has no count for
        // last month, and 300, 100 and 500 have none at all.
        machine->curMonthRecordInfoList = {{"AccumulateMagCount50", 6}, {"AccumulateMagCount20", 9}};
        machine->lastMonthRecordInfoList = {{"AccumulateMagCount20", 31}};
        GameSettingInfo& setting = lobby.gameInfo.gameSettingInfo.emplace();
        // The rows follow this order, not the order of the multiples. The key ending in X has no
        // number, so six keys give five rows.
        setting.gameSetting.featureDisplayKey = {"AccumulateMagCount20",  "AccumulateMagCount50",
                                                 "AccumulateMagCountX",   "AccumulateMagCount300",
                                                 "AccumulateMagCount100", "AccumulateMagCount500"};
    }
    // Destroying a root takes its children with it. The fixture's own hold on the proxies is
    // dropped before the base teardown runs.
    void TearDown() override {
        for (const engine::Ref<engine::GameObject>& object : made)
            if (object) engine::Object::DestroyImmediate(object.Get());
        state.reset();
        balance.reset();
        spin.reset();
        SlotSceneFixture::TearDown();
    }

    // Only objects without a parent are noted for TearDown; a child goes when its parent is
    // destroyed.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent) {
            object->transform()->SetParent(parent->transform());
        } else {
            made.emplace_back(object);
        }
        return object;
    }
    engine::Ref<engine::Text> Label(engine::GameObject* parent, const std::string& name) {
        return Make(name, parent)->AddComponent<engine::Text>();
    }
    // The service's object stays inactive until the table is assigned, so the service never
    // becomes active without its texts.
    void MakeLanguage() {
        engine::GameObject* object = Make("Language");
        object->SetActive(false);
        auto table = std::make_shared<Korvane::LanguageTable>();
        // The keys beginning with HELP_ and naming a page equal the page ids in MakeScreen, which
        // is how a page finds its title. The machine line takes game, hall and number: "Sample",
        // "Gold Hall" and 17 give "Sample / Gold Hall / No.17".
        table->languageSettings = {{"HELP_RULES", "Rules"},
                                   {"HELP_LINES", "Pay Lines"},
                                   {"HELP_MACHINE", "Machine"},
                                   {"Help_MachineNumGroupStringFormat", "{0} / {1} / No.{2}"},
                                   {"HELP_MULTIPLE", "x"}};
        object->AddComponent<Korvane::LanguageService>()->languageTables = {{::LanguageType::ENG, {table}}};
        object->SetActive(true);
    }
    // Holder and screen start inactive. The holder is activated last, once the view has its root,
    // title, content and control; the screen below it stays hidden until a message opens it.
    void MakeScreen() {
        engine::GameObject* holder = Make("Help");
        holder->SetActive(false);
        engine::GameObject* screen = Make("Screen", holder);
        screen->SetActive(false);
        engine::GameObject* strip = Make("Content", screen);
        auto* content = strip->AddComponent<engine::RectTransform>();
        // The order of the children is the order of the pages, and each id doubles as the key of
        // the page's title.
        for (const char* id : {"HELP_RULES", "HELP_LINES", "HELP_MACHINE"}) {
            engine::GameObject* page = Make(id, strip);
            page->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 600});
            page->AddComponent<HelpViewItem>()->titleID = id;
        }
        // Index 2 is the page HELP_MACHINE from the loop above; a page added before it would move
        // the machine view to the wrong page.
        engine::GameObject* machinePage = strip->transform()->GetChild(2)->gameObject();
        page = machinePage->AddComponent<Help_MachineInfoView>();
        page->machineInfoText = Label(machinePage, "MachineLine");
        page->freeGameUnopenNumber = Label(machinePage, "FreeNow");
        page->bigWinUnopenNumber = Label(machinePage, "BigNow");
        // Three history labels go with the record's lists of four, whose first entry has a label
        // of its own.
        for (int k = 0; k < 3; ++k) {
            page->freeGameHistoryNumbers.push_back(Label(machinePage, "Free" + std::to_string(k)));
            page->bigWinHistoryNumbers.push_back(Label(machinePage, "Big" + std::to_string(k)));
        }
        // One row more than the five numbered multiples, so the tests also see that a row without
        // data is hidden.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* row = Make("Row" + std::to_string(i), machinePage);
            auto* item = row->AddComponent<HelpBigWinItem>();
            item->multipleText = Label(row, "Multiple");
            item->thisMonthNumberText = Label(row, "ThisMonth");
            item->lastMonthNumberText = Label(row, "LastMonth");
            page->bigWinItems.emplace_back(item);
        }
        view = holder->AddComponent<HelpView>();
        view->helpRoot = screen;
        view->title = Label(screen, "Title");
        view->content = content;
        view->control = Make("Slider", holder)->AddComponent<SliderControl>();
        holder->SetActive(true);
    }

    std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Text>>& labels) const {
        std::vector<std::string> texts;
        for (const auto& label : labels) texts.push_back(label->text());
        return texts;
    }
    // Per shown row: multiple, this month, last month.
    std::vector<std::string> Rows() const {
        // Hidden rows are left out, so the length of the result also checks how many rows are
        // shown. A row reads like "<b>20</b>x 9 31".
        std::vector<std::string> rows;
        for (const auto& row : page->bigWinItems)
            if (row->gameObject()->activeSelf())
                rows.push_back(row->multipleText->text() + " " + row->thisMonthNumberText->text() + " " +
                               row->lastMonthNumberText->text());
        return rows;
    }
    // A credited round that won `multiple` times the total bet.
    void CreditWin(int64_t win) {
        // Puts a new reply that holds nothing but the win into the spin proxy before the message
        // goes out, since the listeners take the amount from there. The argument is an amount: at
        // the total bet of 50, a win of 5000 is 100 times the bet.
        auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        reply->spinResult.emplace().playerTotalWin = win;
        spin->entity = reply;
        Shared<IListener>()->Broadcast(BalanceProxyEvent::ON_TAKE_WIN);
    }
    static Korvane::Protocol::SpecialFeatureResult Hit(const std::string& name) {
        Korvane::Protocol::SpecialFeatureResult feature;
        feature.specialHitInfo = name;
        return feature;
    }

    // Stays null in a fixture whose FillLobbyRecords does not set it.
    MachineInfo* machine = nullptr;
    std::shared_ptr<GameStateProxy> state;
    std::shared_ptr<BalanceProxy> balance;
    std::shared_ptr<SpinProxy> spin;
    engine::Ref<HelpView> view;
    engine::Ref<Help_MachineInfoView> page;
    // Root objects only, in the order they were made.
    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(HelpTest, TheScreenPagesWithEachPagesTitleAndAlwaysOpensOnTheFirst) {
    EXPECT_FALSE(view->helpRoot->activeSelf());
    Shared<IListener>()->Broadcast(HelpEvent::REQUEST_HELP_OPEN);
    EXPECT_TRUE(view->helpRoot->activeSelf());
    EXPECT_EQ(view->title->text(), "Rules");
    EXPECT_EQ(view->control->pageCount(), 3);
    view->control->NextPage();
    EXPECT_EQ(view->title->text(), "Pay Lines");
    view->control->NextPage();
    EXPECT_EQ(view->title->text(), "Machine");
    view->control->NextPage();
    EXPECT_EQ(view->control->currentPage(), 3) << "no page past the last";

    // Closed while on page 3, so the next opening shows whether the screen really goes back to
    // page 1.
    view->mediator->HideHelp();
    EXPECT_FALSE(view->helpRoot->activeSelf());
    Shared<IListener>()->Broadcast("ToGame.ON_HELP_CLICK");  // the lobby's help button
    EXPECT_EQ(view->control->currentPage(), 1);
    EXPECT_EQ(view->title->text(), "Rules");
}

// A page turn warns in the engine log; in a program that shows slot games at the console the
// warning stays off the terminal the console shares.
TEST_F(HelpTest, APageTurnWarnsInTheLogAndNotOnTheConsolesTerminal) {
    SlotConsole::Install();
    // The capture has to exist before the screen opens, because it is searched for warnings logged
    // from here on.
    engine::LogCapture log;
    const std::string terminal = engine::testing::WrittenToStandardError([&] {
        Shared<IListener>()->Broadcast(HelpEvent::REQUEST_HELP_OPEN);
        view->control->NextPage();
    });

    // The odd spelling is the text as it is logged; the search must use the same letters.
    EXPECT_TRUE(log.Contains("OnPageChacge1", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("OnPageChacge2", engine::LogLevel::Warning));
    EXPECT_EQ(terminal.find("OnPageChacge"), std::string::npos) << terminal;
}

TEST_F(HelpTest, TheMachinePageShowsTheLobbysRecordAndCountsTheBaseGame) {
    auto bus = Shared<IListener>();
    bus->Broadcast(HelpEvent::REQUEST_HELP_OPEN);
    EXPECT_EQ(page->machineInfoText->text(), "Sample / Gold Hall / No.17");
    EXPECT_EQ(page->freeGameUnopenNumber->text(), "12");
    // The entries after the leading 12 are 30, 0 and 45, and a zero in the history shows as a
    // dash.
    EXPECT_EQ(Texts(page->freeGameHistoryNumbers), (std::vector<std::string>{"30", "-", "45"}));
    // The record has no big-win list: it gets four zeros, and zeros there show as "-".
    EXPECT_EQ(machine->LastBigWinCountList, (std::vector<int32_t>(4, 0)));
    EXPECT_EQ(page->bigWinUnopenNumber->text(), "-");
    EXPECT_EQ(Texts(page->bigWinHistoryNumbers), (std::vector<std::string>{"-", "-", "-"}));
    // A key that names no number is skipped; a multiple without a record shows 0.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<b>20</b>x 9 31", "<b>50</b>x 6 0", "<b>300</b>x 0 0",
                                                "<b>100</b>x 0 0", "<b>500</b>x 0 0"}));

    bus->Broadcast(ReelEvent::REQUEST_SPIN);
    bus->Broadcast(ReelEvent::REQUEST_SPIN);
    // Two spins raise both running counts: 12 to 14 free-game spins, and 0 to 2 for big wins.
    EXPECT_EQ(page->freeGameUnopenNumber->text(), "14");
    EXPECT_EQ(page->bigWinUnopenNumber->text(), "2");

    // Wins: each counts in every row it reaches; 100 times the bet is a big win, 99.9 is not.
    CreditWin(4995);
    // 4995 is 99.9 times the bet of 50: the interval goes on, while the rows for 20 and 50 rise to
    // 10 and 7.
    EXPECT_EQ(page->bigWinUnopenNumber->text(), "2");
    CreditWin(5000);
    EXPECT_EQ(page->bigWinUnopenNumber->text(), "-") << "a big win starts a new interval";
    // The finished interval of 2 moves to the front of the history and the running count restarts
    // at zero.
    EXPECT_EQ(Texts(page->bigWinHistoryNumbers), (std::vector<std::string>{"2", "-", "-"}));
    CreditWin(17500);  // 350 times
    // Three wins of 99.9, 100 and 350 times the bet. All reach 20 and 50, so 9 becomes 12 and 6
    // becomes 9; two reach 100, one reaches 300 and none reaches 500.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<b>20</b>x 12 31", "<b>50</b>x 9 0", "<b>300</b>x 1 0",
                                                "<b>100</b>x 2 0", "<b>500</b>x 0 0"}));

    // A free game triggered in the base game starts a new interval; the first free-game hit counts.
    bus->Broadcast(ReelEvent::REQUEST_SPIN);
    // Two free-game hits in one spin must open just one interval; a second would put another 0 at
    // the front of the list. The entry before them checks that other features are passed over.
    spin->specialFeatureResult = {Hit("noSpecialHit"), Hit("freeGame_02"), Hit("freeGame_03")};
    bus->Broadcast(WinEvent::ON_SCATTER_TRIGGER);
    EXPECT_EQ(page->freeGameUnopenNumber->text(), "0");
    EXPECT_EQ(Texts(page->freeGameHistoryNumbers), (std::vector<std::string>{"15", "30", "-"}));
    // The third spin made the list 15, 30, 0, 45. The new interval puts 0 in front and the oldest
    // entry, 45, drops out, so the length stays four.
    EXPECT_EQ(machine->LastFreeGameCountList, (std::vector<int32_t>{0, 15, 30, 0})) << "the lobby's record itself";

    // Nothing counts outside the base game.
    state->curScene = GameScene::Free;
    // The same kinds of message that counted above, now in the free scene; both the record and the
    // rows must keep their values.
    bus->Broadcast(ReelEvent::REQUEST_SPIN);
    bus->Broadcast(HelpEvent::REQUEST_UPDATE_FREEGAME_COUNT);
    CreditWin(17500);
    EXPECT_EQ(machine->LastFreeGameCountList, (std::vector<int32_t>{0, 15, 30, 0}));
    EXPECT_EQ(Rows()[0], "<b>20</b>x 12 31");
}

// The lobby gave neither a machine record nor a game setting.
class HelpWithoutRecordsTest : public HelpTest {
protected:
    // Leaves both optionals empty and the machine pointer null, so tests of this fixture must not
    // use that pointer.
    void FillLobbyRecords(::LobbyToGameData&) override {}
};

TEST_F(HelpWithoutRecordsTest, TheMachinePageShowsSampleMultiplesAndTheScreensColoursApply) {
    auto help = Shared<HelpProxy>();
    // Set before the screen opens, so the opening already finds the colours to apply.
    help->helpSetting = std::make_shared<HelpSetting>();
    Shared<IListener>()->Broadcast(HelpEvent::REQUEST_HELP_OPEN);
    EXPECT_EQ(page->freeGameUnopenNumber->text(), "0") << "spins since the last free game show 0";
    EXPECT_EQ(page->bigWinUnopenNumber->text(), "-");
    EXPECT_EQ(Texts(page->freeGameHistoryNumbers), (std::vector<std::string>{"-", "-", "-"}));
    ASSERT_EQ(help->bigWinMultipleList, (std::vector<int32_t>{20, 50, 300, 100}));
    EXPECT_EQ(help->thisMonthBigWinList, (std::vector<int32_t>(4, 0)));
    // The sample counts of last month have no fixed values, so only their range is checked, from 0
    // up to 4999.
    for (int32_t count : help->lastMonthBigWinList) {
        EXPECT_GE(count, 0);
        EXPECT_LT(count, 5000);
    }

    // A default-made setting gives the expected title colour. The comparisons use whole colour
    // channels, so float rounding cannot make them fail.
    const HelpColorSetting colours;
    EXPECT_EQ(engine::ToColor32(view->title->color()), engine::ToColor32(colours.titleColor));
    EXPECT_EQ(engine::ToColor32(page->bigWinItems[0]->multipleText->color()), (engine::Color32{232, 225, 144, 225}));
    // The second row has another colour than the first, so one colour used for all rows would fail
    // here.
    EXPECT_EQ(engine::ToColor32(page->bigWinItems[1]->multipleText->color()), (engine::Color32{179, 184, 255, 255}));
    EXPECT_EQ(engine::ToColor32(page->bigWinUnopenNumber->color()), (engine::Color32{75, 82, 186, 255}));
    EXPECT_EQ(engine::ToColor32(page->freeGameUnopenNumber->color()), (engine::Color32{255, 255, 255, 255}));
}

}  // namespace
