/*
 * Checks tab buttons and their group, the click guard of ButtonEx, the looks of SimpleButton, and
 * the reading of table cells that name click sounds. The fixture replaces the cell reader with one
 * that notes the cell's form name, so a played sound appears in one list while check and value
 * events appear in another. Comparing whole lists fixes the order of events as well as their
 * number. The last test runs without the fixture and reads real table data.
 */
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TabButtonGroup.h"

#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/input/EventSystem.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Three tabs in a group; each click sound is a table cell, so reading it marks the sound played.
class TabButtonTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Returning no value means no sound is found; the attempt to read the cell is all the
        // tests need.
        TableCellHook::SetReader([this](const TableCellRef& cell) -> std::optional<std::string> {
            sounds.push_back(cell.formName);
            return std::nullopt;
        });
        group = Place("Tabs", root(), {0, 0}, {300, 50})->gameObject()->AddComponent<TabButtonGroup>();
        group->soundUrl.formName = "group";
        group->OnTabButtonChecked.AddListener(
            Delegate<void(TabButton*)>([this](TabButton* tab) { log.push_back("checked " + tab->name()); }));
        for (int i = 0; i < 3; ++i) {
            GameObject* object =
                Place(("Tab" + std::to_string(i)).c_str(), group->transform(), {i * 100.0f, 0}, {100, 50})
                    ->gameObject();
            // Each tab is inactive while its buttons, marks and group are assigned, so it first
            // becomes active fully wired.
            object->SetActive(false);
            auto* tab = object->AddComponent<TabButton>();
            tab->NormalButton = PlaceWith<Button>("Normal", object->transform(), {0, 0}, {100, 50});
            tab->CheckedButton = PlaceWith<Button>("Checked", object->transform(), {0, 0}, {100, 50});
            tab->CheckedShowObjects = {
                Ref<GameObject>(Place("Mark", object->transform(), {0, 0}, {10, 10})->gameObject())};
            tab->soundUrl.formName = "tab" + std::to_string(i);
            tab->OnValueChanged.AddListener(Delegate<void(bool)>(
                [this, i](bool on) { log.push_back("tab" + std::to_string(i) + (on ? " on" : " off")); }));
            tab->SetGroup(group);
            object->SetActive(true);
            tabs.push_back(tab);
        }
        Engine::Tick();
    }
    void TearDown() override {
        // The reader captures the fixture and is held statically, so it has to be removed before
        // the fixture goes away.
        TableCellHook::SetReader({});
        UiFixture::TearDown();
    }

    static bool Shown(const Ref<Button>& button) { return button->gameObject()->activeSelf(); }

    TabButtonGroup* group = nullptr;
    std::vector<TabButton*> tabs;
    std::vector<std::string> log;
    std::vector<std::string> sounds;
};

TEST_F(TabButtonTest, CheckingOneSwitchesTheOthersOffInOrder) {
    tabs[1]->SetIsOnWithoutDispatchEvent(true);
    // Drops what the preparation logged. The sounds are not cleared, so the check below also shows
    // that setup and the quiet check played none.
    log.clear();
    tabs[0]->NormalButton->onClick().Invoke();
    // The group announces the new tab first, then the old one switches off, and only then does the
    // new one report on. A listener of the group event thus runs before the value events.
    EXPECT_EQ(log, (std::vector<std::string>{"checked Tab0", "tab1 off", "tab0 on"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"tab0", "group"}));
    EXPECT_EQ(group->CheckedButton(), tabs[0]);
    EXPECT_TRUE(Shown(tabs[0]->CheckedButton));
    EXPECT_FALSE(Shown(tabs[0]->NormalButton));
    EXPECT_TRUE(tabs[0]->CheckedShowObjects[0]->activeSelf());
    EXPECT_TRUE(Shown(tabs[1]->NormalButton));
    EXPECT_FALSE(tabs[1]->CheckedShowObjects[0]->activeSelf());
}

TEST_F(TabButtonTest, TheLastCheckedTabStaysOnUnlessTheGroupAllowsAllOff) {
    struct Case {
        bool allowAllOff;
        bool staysOn;
    };
    // The second case starts with the tab still on from the first, because the refused click left
    // it checked.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        group->AllowAllOff = c.allowAllOff;
        tabs[2]->SetIsOn(true);
        // Forgets the sounds of checking the tab, so only those of the click count. The group's
        // sound is absent from the list in both cases, since the click checks no tab.
        sounds.clear();
        tabs[2]->CheckedButton->onClick().Invoke();
        EXPECT_EQ(tabs[2]->IsOn(), c.staysOn) << c.allowAllOff;
        EXPECT_EQ(sounds, (std::vector<std::string>{"tab2"}));  // the click sound plays either way
    }
}

TEST_F(TabButtonTest, MultiSelectLeavesTheOthersOn) {
    group->AllowMultiSelect = true;
    tabs[0]->SetIsOn(true);
    tabs[2]->SetIsOn(true);
    // The list follows the order of the tabs in the group and leaves out the unchecked one in the
    // middle.
    EXPECT_EQ(group->CheckedButtons(), (std::vector<TabButton*>{tabs[0], tabs[2]}));
}

TEST_F(TabButtonTest, ANonInteractableGroupNotifiesButRaisesNoValueEvents) {
    group->SetInteractable(false);
    tabs[1]->SetIsOn(true);
    // The group is told about the check, but the "tab1 on" value event is missing.
    EXPECT_EQ(log, (std::vector<std::string>{"checked Tab1"}));
    // In this state the tab shows its normal button, greyed for input, although it is checked;
    // only the mark object tells that it is on.
    EXPECT_TRUE(Shown(tabs[1]->NormalButton));
    EXPECT_FALSE(tabs[1]->NormalButton->interactable());
    EXPECT_FALSE(Shown(tabs[1]->CheckedButton));
    EXPECT_TRUE(tabs[1]->CheckedShowObjects[0]->activeSelf());
}

TEST_F(TabButtonTest, QuietCheckStillSwitchesTheOthersOffLoudly) {
    tabs[0]->SetIsOn(true);
    log.clear();
    sounds.clear();
    tabs[1]->SetIsOnWithoutDispatchEvent(true);
    // Quiet applies only to the tab being checked: it raises no event and the group announces
    // nothing, but the tab it displaces still reports off.
    EXPECT_EQ(log, (std::vector<std::string>{"tab0 off"}));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(TabButtonTest, ButtonExDropsASecondClickWithinItsGuard) {
    GameObject* object = Place("Spin", root(), {0, -200}, {100, 50})->gameObject();
    object->AddComponent<Image>();
    auto* button = object->AddComponent<ButtonEx>();
    button->soundUrl.formName = "spin";
    int clicks = 0;
    button->onClick().AddListener(Delegate<void()>([&clicks] { ++clicks; }));
    sounds.clear();
    EventSystem::Tap(button->gameObject());
    // No frame runs between the two taps, so the second falls within the guard and its click is
    // dropped.
    EventSystem::Tap(button->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"spin", "spin"}));  // the sound comes with pointer down
    // A quarter of a second is enough for the guard to expire, and the next tap counts again.
    Engine::RunFor(0.25);
    EventSystem::Tap(button->gameObject());
    EXPECT_EQ(clicks, 2);
}

}  // namespace

namespace {

TEST_F(TabButtonTest, SimpleButtonDrawsDisabledAndPressedLooksOnItsGroup) {
    GameObject* object = Place("Buy", root(), {0, -300}, {100, 50})->gameObject();
    object->SetActive(false);
    object->AddComponent<Image>();
    GameObject* groups = Place("Groups", object->transform(), {0, 0}, {100, 50})->gameObject();
    auto* label = PlaceWith<Text>("Label", groups->transform(), {0, 0}, {100, 50});
    auto* shadow = label->gameObject()->AddComponent<Shadow>();
    auto* icon = PlaceWith<Image>("Icon", groups->transform(), {0, 0}, {20, 20});
    auto* button = object->AddComponent<SimpleButton>();
    // The materials are set before activation. The icon and label sit below Groups, the child
    // object that carries the looks.
    button->Setting.ImageDisableMaterial = std::make_shared<Material>(Shader::Find("UI/Gray"));
    button->Setting.TextDisableMaterial = std::make_shared<Material>(Shader::Find("UI/GrayText"));
    object->SetActive(true);

    button->SetInteractable(false);
    // A change of state reaches the graphics with the next frame, so each check waits for a tick.
    Engine::Tick();
    EXPECT_EQ(icon->material(), button->Setting.ImageDisableMaterial);
    EXPECT_EQ(label->material(), button->Setting.TextDisableMaterial);
    EXPECT_FALSE(shadow->enabled());
    button->SetInteractable(true);
    Engine::Tick();
    // The icon had no material of its own, so enabling the button must bring back null and not
    // keep the grey one.
    EXPECT_EQ(icon->material(), nullptr);
    EXPECT_TRUE(shadow->enabled());
    button->Presse();
    // The pressed look takes effect without a frame and enlarges the group rather than the button
    // itself; depth stays at 1.
    EXPECT_FLOAT_EQ(groups->transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(groups->transform()->localScale().z, 1);
}

// Without a reader of their own, the click sounds' cells are read from the loaded tables: a path
// cell as its text, a version cell in its number's text; a cell the tables lack has no value.
TEST(TableCellHookTest, CellsAreReadFromTheLoadedTablesUnlessAReaderTakesTheirPlace) {
    // The references below name the book and sheet without the leading # of their class names,
    // then the column and the row's Id.
    TableManager::AddTable(R"({"ClassName": "#game", "Sheets": {
        "b": {"ClassName": "#gameId", "Rows": [{"Id": 101, "Name": "Sound/click", "Gametype": 1, "Status": 3}]}}})",
                           false);
    const TableCellRef path{"game", "gameId", "Name", 101};
    EXPECT_EQ(TableCellHook::Text(path), "Sound/click");
    EXPECT_EQ(TableCellHook::Text(TableCellRef{"game", "gameId", "Status", 101}), "3");
    // The sheet has no row 102, and an empty reference names no cell at all; both give no value
    // instead of an empty text.
    EXPECT_EQ(TableCellHook::Text(TableCellRef{"game", "gameId", "Name", 102}), std::nullopt);
    EXPECT_EQ(TableCellHook::Text(TableCellRef{}), std::nullopt);
    // While a reader is set its answer wins even for a cell the tables do hold. Setting an empty
    // one brings the tables back.
    TableCellHook::SetReader([](const TableCellRef&) { return std::optional<std::string>("other"); });
    EXPECT_EQ(TableCellHook::Text(path), "other");
    TableCellHook::SetReader({});
    EXPECT_EQ(TableCellHook::Text(path), "Sound/click");
    // No fixture cleans up here, so the test itself resets the settings at its end.
    CSSettingsV3::Reset();
}

}  // namespace
