/*
 * Drives the on-screen buttons through their touch handlers, key input and engine frames, and
 * checks what reaches the controller, the host and the observers. ButtonPanel sits on the parent
 * object of the buttons and records the messages they send, while Host holds the title state the
 * buttons ask for, which tests change between touches. The set-up registers the host and creates
 * the panel before a button exists. Buttons then come as copies of the bundle's prefab, or are
 * built from bare components where a test needs another type or must set fields before the button
 * wakes. The host, the input bindings and the machine lock are static state, so they have to be
 * put back after use.
 */
#include "bingo/base/tests/BingoBaseSupport.h"
#include "bingo/common/PopupButton.h"
#include "bingo/common/PopupButtonForDenomUse.h"
#include "bingo/common/SBButtons.h"
#include "bingo/common/SymbolButton.h"
#include "bingo/common/SymbolButtonReconnect.h"
#include "bingo/common/ToggleButton.h"
#include "bingo/common/tests/CommonTestSupport.h"
#include "engine/anim/AnimationClip.h"
#include "engine/present/ConsolePresenter.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Settings.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

// A button controller: records what its buttons send and, like the title's, answers a toggle's
// click by broadcasting it to the group.
class ButtonPanel : public Behaviour {
public:
    void ButtonClicked(ButtonMessage message) { clicked.push_back(message); }
    // Choices are kept as text, such as "Main: Info, Sub: Help", so one comparison covers both the
    // menu button and the entry.
    void PopupClicked(PopupButtonMessageStruct choice) { popups.push_back(choice.ToString()); }
    std::vector<std::string> popups;
    void ButtonLongPressed(ButtonMessage message) { longPressed.push_back(message); }
    void ToggleClicked(std::shared_ptr<ToggleButtonMessageStruct> msg) {
        toggles.push_back(msg);
        // The broadcast is what makes the other toggles below the panel react to a click. They get
        // the same shared object that was recorded above, and objects without a Toggle method are
        // allowed.
        BroadcastMessage("Toggle", Any(msg), SendMessageOptions::DontRequireReceiver);
    }
    // Order and repeats are kept, so a test can compare the whole sequence and notice a doubled
    // click.
    std::vector<ButtonMessage> clicked;
    std::vector<ButtonMessage> longPressed;
    std::vector<std::shared_ptr<ToggleButtonMessageStruct>> toggles;
};

class Host : public ISymbolButtonHost {
public:
    bool bIsBVInserting() const override { return false; }
    int32_t iCardCount() const override { return 4; }
    int32_t CardSet() const override { return 4; }
    bool AutoState() const override { return autoPlaying; }
    void OpenMenu() override { ++menus; }
    void ClickStopButton() override { ++stops; }
    void OpenHelpPanel() override { ++helps; }
    int32_t eumSettingDenom() const override { return preset; }
    // Pairs by index with ary_fDenomSet: entries 0, 2, 3, 5 and 6 are on, which offers 10, 50,
    // 100, 500 and 1000. The current denomination, 25, is off in this list.
    std::vector<bool> ary_bSettingDenom() const override { return {true, false, true, true, false, true, true}; }
    float fCurrentDenom() const override { return 25; }
    std::vector<float> ary_fDenomSet() const override { return {10, 25, 50, 100, 200, 500, 1000}; }
    bool LockHoldsButtonFrame() const override { return lockHoldsFrame; }
    bool lockHoldsFrame = false;
    int helps = 0;
    // Chooses the denomination menu: 1 opens Root, 2 opens Root2, and 0 opens none.
    int32_t preset = 1;
    bool autoPlaying = false;
    int menus = 0;
    int stops = 0;
};

}  // namespace

ENGINE_TYPE(ButtonPanel, "ButtonPanelForTests") {
    // ButtonClicked is registered twice, and the argument's type decides which method runs: a
    // plain button's ButtonMessage is stored in `clicked`, a menu entry's struct in `popups`. The
    // names must match the strings the buttons send.
    type.Base<Behaviour>()
        .Method("ButtonClicked", &ButtonPanel::ButtonClicked)
        .Method("ButtonClicked", &ButtonPanel::PopupClicked)
        .Method("ButtonLongPressed", &ButtonPanel::ButtonLongPressed)
        .Method("ToggleClicked", &ButtonPanel::ToggleClicked);
}

namespace {

class SymbolButtonTest : public commontest::CommonFixture {
protected:
    void SetUp() override {
        // The base set-up goes first because the steps after it create engine objects.
        CommonFixture::SetUp();
        SymbolButton::SetHost(host);
        // The buttons are placed below this object, directly or through a group or menu, so the
        // panel's broadcasts can reach them.
        panel = GameObject::Create("UI_BoardUnder")->AddComponent<ButtonPanel>();
        // The bundle is packed in memory from the content folder, so the tests need that folder
        // but no bundle file built beforehand.
        bundle = AssetBundle::LoadFromMemory(
            BundleWriter::FromFolder(Settings::ContentDir() / "bundles" / "bingocommon").Build(), "bingocommon");
    }
    // Runs even when a failed ASSERT leaves a test early, so the host and input bindings are
    // cleared here although some tests clear the bindings themselves. The base tear-down comes
    // last, after the static state is reset.
    void TearDown() override {
        bundle->Unload(true);
        SymbolButton::SetHost({});
        Input::SetButtons(std::nullopt);
        Input::Reset();
        CommonFixture::TearDown();
    }
    SymbolButton* Button(ButtonMessage message) {
        GameObject* copy = Object::Instantiate(*bundle->LoadAsset<GameObject>("MeshButton"), panel->transform());
        auto* button = copy->GetComponent<SymbolButton>();
        // The message is set after the copy exists, so nothing the button works out from its
        // message on creation can see it. Tests of the key bindings therefore build their buttons
        // inactive instead.
        button->message = message;
        return button;
    }
    // Tells a button's faces apart by the horizontal texture offset: 0 is the normal look and 0.5
    // the pressed one, save where a test sets other offsets.
    static float Look(const Component* button) {
        return button->GetComponent<Renderer>()->material()->mainTextureOffset().x;
    }
    // A touch as the input layer delivers it: down, released over the collider, up.
    static void Tap(SymbolButton* button) {
        button->OnMouseDown();
        button->OnMouseUpAsButton();
        button->OnMouseUp();
    }
    // Builds a button of type T from bare parts. Each gets a material of its own, so a change of
    // look cannot spread to another button, and T is added last, when the renderer and collider
    // are already there. Without a parent it goes directly under the panel.
    template <class T>
    T* Plain(const char* name, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(parent ? parent : panel->transform());
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
        object->AddComponent<Collider>();
        return object->AddComponent<T>();
    }

    // Kept as a shared pointer so that a test can release the host in mid-run and check that the
    // buttons go on working without one.
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<AssetBundle> bundle;
    ButtonPanel* panel = nullptr;
};

TEST_F(SymbolButtonTest, TapShowsThePressedLookAndClicksToTheController) {
    SymbolButton* play = Button(ButtonMessage::Play);
    play->OnMouseDown();
    EXPECT_EQ(Look(play), 0.5f);
    // The release over the button both restores the look and sends the click; no plain release is
    // needed for either.
    play->OnMouseUpAsButton();
    EXPECT_EQ(Look(play), 0.0f);
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Play}));

    MachineLock::SetLocked(true);  // a locked machine takes no press
    play->OnMouseDown();
    EXPECT_EQ(Look(play), 0.0f);
    // The lock is static, so leaving it set would drop the presses that follow.
    MachineLock::SetLocked(false);

    // AutoPlay and Stop go to the host instead of the controller: the first click opens the menu
    // and the one after SetStopButton stops the game. That is why `clicked` still holds one entry,
    // the Play from above, at the end of this part.
    SymbolButton* autoPlay = Button(ButtonMessage::AutoPlay);
    autoPlay->OnMouseDown();
    autoPlay->OnMouseUpAsButton();
    EXPECT_EQ(host->menus, 1);
    autoPlay->SetStopButton();
    EXPECT_EQ(autoPlay->message, ButtonMessage::Stop);
    host->autoPlaying = true;
    autoPlay->OnMouseDown();
    autoPlay->OnMouseUpAsButton();
    EXPECT_EQ(host->stops, 1);
    autoPlay->SetStopButton();
    EXPECT_EQ(autoPlay->message, ButtonMessage::AutoPlay);
    EXPECT_EQ(panel->clicked.size(), 1u);

    GameObject* reconnectObject = GameObject::Create("Reconnect");
    // The object stays inactive until its material, message and pressed offset are in place, so
    // the button wakes with them.
    reconnectObject->SetActive(false);
    reconnectObject->transform()->SetParent(panel->transform());
    auto shared = std::make_shared<Material>();
    // Starting at 0.25 instead of 0 lets the check after the release tell a return to the
    // material's own offset from a plain reset to zero.
    shared->SetMainTextureOffset(Vector2(0.25f, 0));
    reconnectObject->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    auto* reconnect = reconnectObject->AddComponent<SymbolButtonReconnect>();
    reconnect->message = ButtonMessage::OK;
    reconnect->mouseDownPos = Vector2(0.75f, 0);
    reconnectObject->SetActive(true);
    reconnect->OnMouseDown();
    EXPECT_EQ(Look(reconnect), 0.75f);
    reconnect->OnMouseUpAsButton();
    EXPECT_EQ(Look(reconnect), 0.25f);
    EXPECT_EQ(panel->clicked.back(), ButtonMessage::OK);
    // Leaves Play alone in the list, so the last check expects 2 after one more click.
    panel->clicked.pop_back();

    host.reset();  // a released host is never asked
    play->OnMouseDown();
    play->OnMouseUpAsButton();
    EXPECT_EQ(panel->clicked.size(), 2u);
}

TEST_F(SymbolButtonTest, ATouchEndingOverTheButtonClicksOnceWhicheverReleaseComesFirst) {
    SymbolButton* play = Button(ButtonMessage::Play);
    // The first touch ends with the release over the button and then the plain one, the second the
    // other way round. Were each release to click, the list would hold four entries instead of
    // two.
    play->OnMouseDown();
    play->OnMouseUpAsButton();
    play->OnMouseUp();
    play->OnMouseDown();
    play->OnMouseUp();
    play->OnMouseUpAsButton();
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Play, ButtonMessage::Play}));
}

TEST_F(SymbolButtonTest, AReleaseThatNoPressOfTheButtonBeganClicksNothing) {
    SymbolButton* yes = Button(ButtonMessage::Yes);
    SymbolButton* no = Button(ButtonMessage::No);
    no->OnMouseUp();  // a dialog resetting the looks of its buttons
    no->OnMouseUpAsButton();
    EXPECT_TRUE(panel->clicked.empty());
    // A press belongs to the button that took it. The plain release on No falls between the two
    // releases of Yes and must neither click No nor add a second Yes.
    yes->OnMouseDown();
    yes->OnMouseUpAsButton();
    no->OnMouseUp();
    yes->OnMouseUp();
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Yes}));
}

TEST_F(SymbolButtonTest, TheGameStatesSwitchAButtonsMessageFaceAndLongPressByName) {
    SymbolButton* play = Button(ButtonMessage::Play);
    play->IsUsingLongPress = true;
    play->ButtonStop = std::make_shared<Texture2D>(2, 1);
    play->gameObject()->SendMessage("SetButtonMessage", Any(ButtonMessage::BuyExtraBall));
    // The string is the name of the texture field filled above, and the button looks its new face
    // up by that name.
    play->gameObject()->SendMessage("SetButtonTexture", Any(std::string("ButtonStop")));
    play->gameObject()->SendMessage("SetIsUsingLongPress", Any(false));
    EXPECT_EQ(play->GetComponent<Renderer>()->material()->mainTexture(), play->ButtonStop);
    play->OnMouseDown();
    // The next test sees a long press fire within the same 1.25 seconds of holding, so an empty
    // list here shows that the flag took effect and not that the hold was too short.
    Engine::RunFor(1.25);
    play->OnMouseUpAsButton();
    EXPECT_TRUE(panel->longPressed.empty()) << "a hold is a plain press without the long press";
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::BuyExtraBall}));
}

TEST_F(SymbolButtonTest, LongPressFiresOnceAndSwallowsTheNextClick) {
    SymbolButton* play = Button(ButtonMessage::Play);
    play->OnMouseDown();
    // The threshold lies between the two waits: nothing has fired at 0.75 seconds, and the message
    // has come by 1.25.
    Engine::RunFor(0.75);
    EXPECT_TRUE(panel->longPressed.empty());
    Engine::RunFor(0.5);
    EXPECT_EQ(panel->longPressed, (std::vector<ButtonMessage>{ButtonMessage::Play}));
    // Holding on for two more seconds must not repeat the message.
    Engine::RunFor(2);
    EXPECT_EQ(panel->longPressed.size(), 1u);
    play->OnMouseUp();  // the release after a long press clicks nothing
    EXPECT_TRUE(panel->clicked.empty());
    EXPECT_FALSE(play->longPressed);
    // The swallowed release has cleared longPressed, so this touch is an ordinary click again.
    play->OnMouseDown();
    play->OnMouseUpAsButton();
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Play}));
}

TEST_F(SymbolButtonTest, BuyExtraBallLocksOutForItsPressTime) {
    SymbolButton* buy = Button(ButtonMessage::BuyExtraBall);
    Collider* collider = buy->GetComponent<Collider>();
    buy->OnMouseDown();
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(Look(buy), 0.5f);
    // The handler is called directly, past the disabled collider: the touch that began the
    // lock-out still gets its click.
    buy->OnMouseUpAsButton();
    EXPECT_EQ(Look(buy), 0.5f);  // the lock-out, not the release, restores the look
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::BuyExtraBall}));
    // The collider is still off after one frame and back on after the second. These counts hang on
    // the button's press time and the frame step, so a change to either changes them.
    Engine::RunFrames(1);
    EXPECT_FALSE(collider->enabled());
    Engine::RunFrames(1);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(Look(buy), 0.0f);
}

TEST_F(SymbolButtonTest, TogglesOfAGroupSelectExactlyOne) {
    // Set up as a scene file would: fields first, then the objects wake.
    GameObject* group = GameObject::Create("Toggles");
    group->transform()->SetParent(panel->transform());
    group->SetActive(false);
    std::vector<ToggleButton*> toggles;
    for (ButtonMessage speed : {ButtonMessage::Speed1, ButtonMessage::Speed2, ButtonMessage::Speed3}) {
        auto* toggle = Plain<ToggleButton>("Speed", group->transform());
        toggle->buttonController = panel->transform();
        toggle->groupID = 1;
        toggle->message = speed;
        toggle->mouseDownPos = Vector2(0.5f, 0);
        toggles.push_back(toggle);
    }
    // Hears the same broadcast as the three speed toggles but has another group ID, so a choice
    // among them must leave it with its normal look.
    auto* other = Plain<ToggleButton>("Volume", group->transform());
    other->buttonController = panel->transform();
    other->groupID = 2;
    other->mouseDownPos = Vector2(0.5f, 0);
    group->SetActive(true);
    Engine::RunFrames(1);
    // A second click on the selected toggle reports again but does not switch it off. Both reports
    // are the same object, since the toggle reuses its message struct.
    toggles[1]->OnMouseUpAsButton();
    toggles[1]->OnMouseUpAsButton();
    ASSERT_EQ(panel->toggles.size(), 2u);
    EXPECT_EQ(panel->toggles[0], panel->toggles[1]);
    EXPECT_EQ(panel->toggles[0]->ToString(), "Group: 1, Msg: Speed2");
    EXPECT_EQ(Look(toggles[0]), 0.0f);
    EXPECT_EQ(Look(toggles[1]), 0.5f);
    EXPECT_EQ(Look(toggles[2]), 0.0f);
    EXPECT_EQ(Look(other), 0.0f);
}

TEST_F(SymbolButtonTest, ChangeButtonsPostTheirCodes) {
    basetest::Observer observer({10000, 10003, 10004, 10005, 10006, 10007});
    // With iChangeType left alone a change button increases, so only the two decreasing buttons
    // set it.
    auto* betUp = Plain<SBChangeBetCount>("BetUp");
    auto* betDown = Plain<SBChangeBetCount>("BetDown");
    betDown->iChangeType = ChangeAmountType::Decrease;
    auto* cardUp = Plain<SBChangeCardCount>("CardUp");
    auto* cardDown = Plain<SBChangeCardCount>("CardDown");
    cardDown->iChangeType = ChangeAmountType::Decrease;
    auto* numbers = Plain<SBChangeNumber>("Numbers");
    auto* all = Plain<SBShowAllCards>("All");
    // The order of this list is the order of the expected codes: bet up 10003, bet down 10004,
    // card up 10005, card down 10006, then 10000 for the numbers and 10007 for all cards.
    for (SymbolButton* button : std::initializer_list<SymbolButton*>{betUp, betDown, cardUp, cardDown, numbers, all}) {
        button->OnMouseDown();
        button->OnMouseUpAsButton();
    }
    EXPECT_EQ(observer.Codes(), (std::vector<int32_t>{10003, 10004, 10005, 10006, 10000, 10007}));
}

// A whole touch ends in a release over the button and a plain release: the request goes once and
// the controller hears no message of it, so nothing asks for the request again; a touch whose
// press a locked machine dropped asks for nothing.
TEST_F(SymbolButtonTest, ATouchOnAChangeButtonPostsItsRequestOnceAndReportsNothing) {
    basetest::Observer observer({10000, 10003, 10004, 10005, 10006, 10007});
    auto* betDown = Plain<SBChangeBetCount>("BtnDecreaseBet");
    betDown->iChangeType = ChangeAmountType::Decrease;
    // Unlike in the test before, the buttons carry real messages here, so the empty `clicked` list
    // shows that even then they report nothing to the controller.
    betDown->message = ButtonMessage::BetSub;
    auto* cardUp = Plain<SBChangeCardCount>("BtnAddCard");
    cardUp->message = ButtonMessage::CardAdd;
    auto* numbers = Plain<SBChangeNumber>("Button_ChangeNumber");
    numbers->message = ButtonMessage::ChangeNumber;
    auto* all = Plain<SBShowAllCards>("BtnAllCard");
    all->message = ButtonMessage::AllCard;
    for (SymbolButton* button : std::initializer_list<SymbolButton*>{betDown, cardUp, numbers, all}) {
        Tap(button);
        EXPECT_EQ(Look(button), 0.0f) << "released: the normal look";
    }
    EXPECT_EQ(observer.Codes(), (std::vector<int32_t>{10004, 10005, 10000, 10007}));
    EXPECT_TRUE(panel->clicked.empty());

    MachineLock::SetLocked(true);
    Tap(betDown);
    MachineLock::SetLocked(false);
    // The four codes of the earlier taps are still the only ones: with its press dropped, neither
    // release of the locked touch posts.
    EXPECT_EQ(observer.Codes().size(), 4u);
}

TEST_F(SymbolButtonTest, InfoMenuEntriesReportThroughTheirPopupButton) {
    auto* info = Plain<PopupButton>("Info");
    info->message = ButtonMessage::Info;
    info->mouseDownPos = Vector2(0.5f, 0);
    auto* entry = Plain<SymbolPopupSubButton>("SubButton1", info->transform());
    entry->message = ButtonMessage::Help;
    // The entry reports through this link, which is how the recorded choice comes to name Info as
    // its main button.
    entry->buttonParent = info->transform();
    auto* volume = Plain<SymbolPopupSubButton>("SubButton2", info->transform());
    volume->message = ButtonMessage::Volume1;
    volume->buttonParent = info->transform();
    Engine::RunFrames(1);

    info->OnMouseDown();
    info->OnMouseUpAsButton();  // the release opens the help panel, not a click
    EXPECT_EQ(host->helps, 1);
    EXPECT_TRUE(panel->clicked.empty());

    // One tap, one choice, although the release also ends as a plain release.
    Tap(entry);
    Tap(volume);
    EXPECT_EQ(panel->popups, (std::vector<std::string>{"Main: Info, Sub: Help", "Main: Info, Sub: Volume1"}));
    // The entry passes the pointer's coming and going on to its parent, so mouseEnter is checked
    // on the Info button and not on the entry.
    entry->OnMouseEnter();
    EXPECT_TRUE(info->mouseEnter);
    entry->OnMouseExit();
    EXPECT_FALSE(info->mouseEnter);
}

TEST_F(SymbolButtonTest, DenominationMenuOpensThePresetsRootAndFillsItsEntries) {
    GameObject* holder = GameObject::Create("Button_Denom");
    holder->transform()->SetParent(panel->transform());
    std::vector<std::shared_ptr<Texture2D>> faces;
    // One texture object per denomination; the checks below compare these pointers, so the faces
    // need no content.
    for (int i = 0; i < 7; ++i) faces.push_back(std::make_shared<Texture2D>(i + 1, 1));
    auto* denom = Plain<PopupButtonForDenomUse>("Denom", holder->transform());
    denom->buttonController = panel->transform();
    denom->message = ButtonMessage::Denom;
    // Listed in the same order as the host's ary_fDenomSet, so faces[i] is the face for value i:
    // faces[0] for 10, faces[3] for 100, faces[6] for 1000.
    std::shared_ptr<Texture2D>* slots[] = {&denom->m_Denom01, &denom->m_Denom025, &denom->m_Denom050, &denom->m_Denom1,
                                           &denom->m_Denom2,  &denom->m_Denom5,   &denom->m_Denom10};
    for (size_t i = 0; i < 7; ++i) *slots[i] = faces[i];
    for (const char* rootName : {"Root", "Root2"}) {
        GameObject* root = GameObject::Create(rootName);
        root->transform()->SetParent(holder->transform());
        auto* animation = root->AddComponent<Animation>();
        // The second root's clips carry a 2 at the end of their names, and the checks on IsPlaying
        // rely on it to tell which menu has opened.
        const std::string suffix = std::string(rootName) == "Root" ? "" : "2";
        animation->AddClip(std::make_shared<AnimationClip>("SubButtonsOpen" + suffix, 0.5f), "SubButtonsOpen" + suffix);
        animation->AddClip(std::make_shared<AnimationClip>("SubButtonsClose" + suffix, 0.5f),
                           "SubButtonsClose" + suffix);
        (suffix.empty() ? denom->subButtonsRoot : denom->sunButtonsRoot2) = animation;
        // The entries are found again by path, such as Root2/SubButton3, so their names and the
        // numbering from 1 matter.
        for (int n = 1; n <= 5; ++n)
            Plain<SymbolPopupSubButtonForDenom>(("SubButton" + std::to_string(n)).c_str(), root->transform());
    }
    Engine::RunFrames(1);

    // Counts the entries whose own active flag is set, whatever the state of their parents; each
    // flag adds 0 or 1.
    auto entriesShown = [&](const char* root) {
        int shown = 0;
        for (int n = 1; n <= 5; ++n)
            shown += holder->transform()
                         ->Find(std::string(root) + "/SubButton" + std::to_string(n))
                         ->gameObject()
                         ->activeSelf();
        return shown;
    };
    Tap(denom);  // one tap opens, although its release also ends as a plain release
    EXPECT_TRUE(denom->bIsOpen());
    EXPECT_TRUE(denom->subButtonsRoot->IsPlaying("SubButtonsOpen"));
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Denom}));
    EXPECT_EQ(entriesShown("Root"), 5);
    EXPECT_EQ(entriesShown("Root2"), 0);
    // bIsOpen changes with the touch itself, while the `open` field is checked only after frames
    // have run. The same holds for the closing below.
    Engine::RunFrames(3);
    EXPECT_TRUE(denom->open);
    Tap(denom);  // a second touch closes and says nothing
    EXPECT_FALSE(denom->bIsOpen());
    EXPECT_EQ(panel->clicked.size(), 1u);
    EXPECT_EQ(entriesShown("Root"), 0);
    Engine::RunFrames(3);
    EXPECT_FALSE(denom->open);

    // The button asks the host at the next tap, so changing the field is enough to switch menus.
    host->preset = 2;
    Tap(denom);
    EXPECT_TRUE(denom->sunButtonsRoot2->IsPlaying("SubButtonsOpen2"));
    EXPECT_EQ(entriesShown("Root2"), 5);
    host->preset = 0;  // one denomination: no menu, and the console says why
    std::ostringstream said;
    {
        // The presenter lives only for this block, so it is gone before its text is read below.
        engine::ConsolePresenter console(said);
        Tap(denom);
    }
    // Opening the menu under preset 2 brought the count to 2; the tap under preset 0 adds nothing.
    EXPECT_EQ(panel->clicked.size(), 2u);
    EXPECT_NE(said.str().find("denomination: only 1 is offered"), std::string::npos) << said.str();

    // Five of seven denominations fill the entries in index order.
    host->preset = 2;
    denom->SettingDenom();
    // The button shows the current denomination, 25, which has index 1, even though that value is
    // not among those offered.
    EXPECT_EQ(denom->GetComponent<Renderer>()->material()->mainTexture(), faces[1]);
    const float expected[] = {10, 50, 100, 500, 1000};
    for (int n = 1; n <= 5; ++n) {
        auto* entry = holder->transform()
                          ->Find("Root2/SubButton" + std::to_string(n))
                          ->GetComponent<SymbolPopupSubButtonForDenom>();
        // Called without an argument, SetDenomValue returns the entry's value.
        EXPECT_EQ(entry->SetDenomValue(), expected[n - 1]) << n;
        // The entries of the root that is not in use stay at 0: with preset 2 only those below
        // Root2 are filled.
        EXPECT_EQ(holder->transform()
                      ->Find("Root/SubButton" + std::to_string(n))
                      ->GetComponent<SymbolPopupSubButtonForDenom>()
                      ->SetDenomValue(),
                  0.0f);
    }
    // Index 1 is switched off and skipped, so the second entry takes index 2, the value 50 and its
    // face.
    EXPECT_EQ(holder->transform()->Find("Root2/SubButton2")->GetComponent<Renderer>()->material()->mainTexture(),
              faces[2]);

    // A table index past the seven, and a value no face shows, fall back to the face of 1.
    for (int32_t index = -1; index <= 7; ++index)
        EXPECT_EQ(denom->SelectMaterial(index), index >= 0 && index < 7 ? faces[static_cast<size_t>(index)] : faces[3])
            << index;
    // The seven values of the host's set map to faces 0 to 6. The last two rows, 5 and 2000, are
    // not in the set and expect faces[3], the one stored in m_Denom1.
    const struct {
        int32_t denom;
        size_t face;
    } values[] = {{10, 0}, {25, 1}, {50, 2}, {100, 3}, {200, 4}, {500, 5}, {1000, 6}, {5, 3}, {2000, 3}};
    for (const auto& value : values)
        EXPECT_EQ(denom->SelectForCurrentMaterial(value.denom), faces[value.face]) << value.denom;
}

// The information and denomination buttons share their menu half, but neither kind is the other:
// a search for one never finds the other's buttons or entries.
TEST_F(SymbolButtonTest, PopupButtonKindsStayApartInSearchesAndShareTheirMenuMessages) {
    GameObject* under = panel->gameObject();
    auto* info = Plain<PopupButton>("Info");
    Plain<SymbolPopupSubButton>("InfoEntry", info->transform());
    auto* denom = Plain<PopupButtonForDenomUse>("Denom");
    Plain<SymbolPopupSubButtonForDenom>("DenomEntry", denom->transform());
    Engine::RunFrames(1);

    // The parameter is generic because each search returns pointers to a different component type.
    auto names = [](const auto& found) {
        std::vector<std::string> out;
        for (const auto* component : found) out.push_back(component->gameObject()->name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(under->GetComponentsInChildren<PopupButton>(true)), (Names{"Info"}));
    EXPECT_EQ(names(under->GetComponentsInChildren<PopupButtonForDenomUse>(true)), (Names{"Denom"}));
    EXPECT_EQ(names(under->GetComponentsInChildren<SymbolPopupSubButton>(true)), (Names{"InfoEntry"}));
    EXPECT_EQ(names(under->GetComponentsInChildren<SymbolPopupSubButtonForDenom>(true)), (Names{"DenomEntry"}));
    // A search for the shared base type finds all four, each menu button before its own entry.
    EXPECT_EQ(names(under->GetComponentsInChildren<SymbolButton>(true)),
              (Names{"Info", "InfoEntry", "Denom", "DenomEntry"}));

    // The messages are sent by name, so both kinds must answer to the same ones: Opened and Closed
    // set `open`, and ChildEnter sets mouseEnter to its argument.
    for (GameObject* button : {info->gameObject(), denom->gameObject()}) {
        button->SendMessage("Opened");
        button->SendMessage("ChildEnter", Any(true));
    }
    EXPECT_TRUE(info->open && info->mouseEnter);
    EXPECT_TRUE(denom->open && denom->mouseEnter);
    for (GameObject* button : {info->gameObject(), denom->gameObject()}) button->SendMessage("Closed");
    EXPECT_FALSE(info->open || denom->open);
}

}  // namespace

TEST_F(SymbolButtonTest, TheInputNamedAfterTheMessagePressesTheButtonUnlessAColliderLiesAbove) {
    // The bindings have to be in place before the buttons are created, since each button's
    // buttonName is expected to be settled as soon as it exists.
    Input::SetButtons({{{"Play", {KeyCode::Alpha1}}, {"ChangeNumber", {KeyCode::Alpha3}}}});
    // The message is scene data, in place when the button is created.
    auto keyed = [this]<class T>(const char* name, ButtonMessage message, T*) {
        GameObject* object = GameObject::Create(name);
        // Inactive until the message and pressed offset are set; otherwise the button would wake
        // with a default message and look for the wrong input.
        object->SetActive(false);
        object->transform()->SetParent(panel->transform());
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
        object->AddComponent<Collider>();
        T* button = object->AddComponent<T>();
        button->message = message;
        button->mouseDownPos = Vector2(0.5f, 0);
        object->SetActive(true);
        return button;
    };
    // The null pointers carry nothing but a type, from which the lambda deduces the component to
    // add.
    SymbolButton* play = keyed("Button_Play", ButtonMessage::Play, static_cast<SymbolButton*>(nullptr));
    SymbolButton* bet = keyed("Button_Bet", ButtonMessage::BetAdd, static_cast<SymbolButton*>(nullptr));
    SBChangeNumber* number =
        keyed("Button_ChangeNumber", ButtonMessage::ChangeNumber, static_cast<SBChangeNumber*>(nullptr));
    EXPECT_EQ(play->buttonName, "Play");
    EXPECT_EQ(bet->buttonName, "") << "no input of that name";
    EXPECT_EQ(number->buttonName, "") << "a button without the set-up has no key";
    // Holds the key for one frame and lets it go for another, because input is seen frame by
    // frame. The look is read in between, while the key is still down.
    auto press = [play](KeyCode key) {
        Input::InjectKey(key, true);
        Engine::RunFrames(1);
        const float pressedLook = Look(play);
        Input::InjectKey(key, false);
        Engine::RunFrames(1);
        return pressedLook;
    };
    EXPECT_EQ(press(KeyCode::Alpha1), 0.5f) << "held: the pressed look";
    EXPECT_EQ(Look(play), 0.0f);
    // This key is bound to ChangeNumber, but the number button has no buttonName, so the list must
    // still hold the single Play.
    press(KeyCode::Alpha3);
    EXPECT_EQ(panel->clicked, (std::vector<ButtonMessage>{ButtonMessage::Play}));

    GameObject* dialog = GameObject::Create("Dialog");  // over the button: the key is taken
    dialog->transform()->SetPosition(play->transform()->position() + Vector3(0, 300, 0));
    Collider* cover = dialog->AddComponent<Collider>();
    cover->size = {600, 200, 10};
    press(KeyCode::Alpha1);
    EXPECT_EQ(panel->clicked.size(), 1u);
    // With the cover switched off, the button's own disabled collider is the one thing left to
    // stop the key, so each obstacle is tested alone.
    cover->SetEnabled(false);
    play->GetComponent<Collider>()->SetEnabled(false);  // nor does a button that takes no touch
    press(KeyCode::Alpha1);
    EXPECT_EQ(panel->clicked.size(), 1u);
    play->GetComponent<Collider>()->SetEnabled(true);
    // With both obstacles gone the key works again, and the count of 2 shows that the two refused
    // presses left nothing behind to click late.
    press(KeyCode::Alpha1);
    EXPECT_EQ(panel->clicked.size(), 2u);
    Input::SetButtons(std::nullopt);
}

// Where the title's lock holds the buttons' frame step, a key let go while the machine is locked
// clicks nothing and a buy-extra-ball button re-arms only once the lock has gone; elsewhere the
// lock drops only presses.
TEST_F(SymbolButtonTest, ALockHoldsTheFrameStepOnlyWhereTheTitleSaysSo) {
    for (const bool holds : {false, true}) {
        host->lockHoldsFrame = holds;
        // Both cases share one fixture, so each pass starts with an empty list and removes its own
        // buttons at the end.
        panel->clicked.clear();
        Input::SetButtons({{{"Play", {KeyCode::Alpha1}}}});
        GameObject* object = GameObject::Create("Button_Play");
        object->SetActive(false);
        object->transform()->SetParent(panel->transform());
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
        object->AddComponent<Collider>();
        auto* play = object->AddComponent<SymbolButton>();
        // The message is set before the object wakes, so the button finds the Play input; a copy
        // made by Button would get its message too late for that.
        play->message = ButtonMessage::Play;
        object->SetActive(true);
        SymbolButton* buy = Button(ButtonMessage::BuyExtraBall);
        Collider* collider = buy->GetComponent<Collider>();

        Input::InjectKey(KeyCode::Alpha1, true);
        Engine::RunFrames(1);
        // Both presses come before the lock, since a locked machine would drop them and leave no
        // release or lock-out to observe.
        buy->OnMouseDown();
        ASSERT_FALSE(collider->enabled());
        MachineLock::SetLocked(true);
        Input::InjectKey(KeyCode::Alpha1, false);
        // Three frames are more than the two after which the lock-out ended in the earlier test,
        // so a collider still off here is held by the lock and not by the press time.
        Engine::RunFrames(3);
        // Where the title does not hold the frame step, the key's release is noticed under the
        // lock and clicks; where it does, the release brings nothing.
        EXPECT_EQ(panel->clicked,
                  holds ? std::vector<ButtonMessage>{} : std::vector<ButtonMessage>{ButtonMessage::Play})
            << holds;
        EXPECT_EQ(collider->enabled(), !holds) << holds;
        MachineLock::SetLocked(false);
        // One frame after the lock has gone is enough to re-arm the button in the held case; in
        // the other it was already armed.
        Engine::RunFrames(1);
        EXPECT_TRUE(collider->enabled()) << holds;
        Object::Destroy(object);
        Object::Destroy(buy->gameObject());
        // A frame passes after the destruction so that this pass's Play button is gone before the
        // next pass binds and presses the same key.
        Engine::RunFrames(1);
    }
    Input::SetButtons(std::nullopt);
}
