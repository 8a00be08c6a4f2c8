/*
 * Runs PanelManager and its game, package and system switches against stubbed hooks, so that what
 * the manager does can be read back as data. The hooks are one shared object: the fixture replaces
 * it before each test and again afterwards, and its lambdas append to the fixture's masks and
 * flows. Opening a panel is a coroutine that moves only as the engine ticks, so the tests choose
 * the frame in which a second request, a cancel or a removal falls. The panel comes from a loader
 * that needs two frames, and a gate refuses the mail panel outright. Dialog tests instead answer
 * the current message directly and compare the recorded effects.
 */
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormal.h"
#include "ui/core/PanelManager.h"
#include "ui/core/UIManager.h"

#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/UiTestSupport.h"

#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TestShopPanel : public PanelBase {
public:
    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // by name.
    TestShopPanel() = default;
    // Copies only the base part. A copy's filledWith starts at 0 whatever the source held, so a
    // nonzero value shows that Init ran on that very instance.
    TestShopPanel(const TestShopPanel& other) : PanelBase(other) {}
    PanelType Type() const override { return PanelType::ShopPanel; }
    // Stays hidden for the one frame between the yield and Show, so opening takes a frame beyond
    // the load. The parameter type is written ::PopType because the member assigned below has the
    // same name and hides the enum inside the class.
    Coroutine Init(::PopType popType, ObjectArray objs) override {
        PopType = popType;
        Hide();
        filledWith = objs.size();
        co_yield nullptr;
        Show();
    }
    // Number of arguments Init received; Open passes one, so an opened panel holds 1.
    size_t filledWith = 0;
};

class RefusingGate : public PanelSettingBase {
public:
    bool CanShow(PopType, const ObjectArray&) override { return false; }
};

}  // namespace

// Registers the base relation as well as the name. It sits between the two unnamed namespaces, so
// the macro expands at global scope.
ENGINE_TYPE(TestShopPanel, "TestShopPanel") { type.Base<PanelBase>(); }

namespace {

// The shop panel's bundle takes two frames to load; mail's gate refuses.
class PanelManagerTest : public enginetest::UiFixture {
protected:
    // The hooks go in before the manager is initialised, so it starts with this test's gates and
    // loader. The message layer is placed before MessageManager receives it.
    void SetUp() override {
        UiFixture::SetUp();
        // A reference to the shared hooks, so the assignments below take effect at once. Resetting
        // them first drops lambdas left from elsewhere, which could refer to a fixture that is
        // gone.
        PanelManagerHooks& hooks = PanelManager::Hooks();
        hooks = PanelManagerHooks();
        // Null means the type has no gate. Only mail gets one, so the shop opens freely.
        hooks.makeGate = [](PanelType type) -> std::unique_ptr<PanelSettingBase> {
            if (type == PanelType::MailPanel) return std::make_unique<RefusingGate>();
            return nullptr;
        };
        hooks.setResourceLoadingMask = [this](bool show, bool) { masks.push_back(show ? "mask on" : "mask off"); };
        // Flows are kept as the enum's integer: the expectations below show Init as 1 and Deal as
        // 2.
        hooks.nextPopPanelStart = [this](PopType flow) { flows.push_back(static_cast<int>(flow)); };
        // The lambda is not a coroutine itself; it only hands on the one made by Load. The request
        // goes by reference and must therefore outlive both of Load's yields.
        hooks.loadAssetBundle = [this](PanelBundleRequest& request) -> Coroutine { return Load(request); };
        PanelManager::Instance().ExInitialize();
        layer = Place("SystemMsgLayer", root(), {0, 0}, {800, 600})->gameObject();
        MessageManager::Initialize(layer, "prefabs/Message/");
        MessageManager::ClearAllMessage();
        UIManager::Initialize({}, {});
    }
    // The hooks capture this fixture, so they are replaced before it is destroyed, and the manager
    // is then initialised again with the defaults in place.
    void TearDown() override {
        PanelManager::Hooks() = PanelManagerHooks();
        PanelManager::Instance().ExInitialize();
        MessageManager::ClearAllMessage();
        UiFixture::TearDown();
    }

    // Yields twice before filling in the request, which leaves a window of two frames for a test
    // to cancel or ask again while loadedTemplate is still empty.
    Coroutine Load(PanelBundleRequest& request) {
        co_yield nullptr;
        co_yield nullptr;
        GameObject* shape = GameObject::CreateTemplate("ShopPanel");
        shape->AddComponent<RectTransform>();
        shape->AddComponent<TestShopPanel>();
        // The presenter test reads lines such as "panel shown: ShopPanel", so the template carries
        // a view for the presenter as well as the panel itself.
        shape->AddComponent<PresentedView>();
        Ref<GameObject> ref(shape);
        // The shared pointer's deleter destroys the template through the engine instead of calling
        // delete. It looks the object up through a Ref and ignores its raw argument, because the
        // engine may have destroyed the object first, and the Ref then yields null.
        request.loadedTemplate = std::shared_ptr<GameObject>(shape, [ref](GameObject*) {
            if (GameObject* live = ref.Get()) Object::DestroyImmediate(live);
        });
    }
    // Starts an open under the test root with a single int argument. The handle may be dropped:
    // the coroutine goes on without it, as several tests rely on.
    CoroutineHandle Open(PanelType type, PopType flow) {
        return CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(type, root()->gameObject(), flow, {Any(int32_t{1})}));
    }

    // Mask calls in order, kept as words so that a failed comparison reads plainly.
    std::vector<std::string> masks;
    std::vector<int> flows;
    GameObject* layer = nullptr;
};

// Follows one panel through a flow-driven open, a refused duplicate, a close, and a direct open
// that is removed. The same entry pointer serves throughout, since the entry outlives the panel it
// holds.
TEST_F(PanelManagerTest, OpensOnceBehindTheMaskAndHandsBackToTheFlowOnClose) {
    std::ostringstream out;
    ConsolePresenter presenter(out);
    PanelManager& manager = PanelManager::Instance();
    CoroutineHandle first = Open(PanelType::ShopPanel, PopType::Init);
    // One frame puts the first open inside the loader, which needs two, so the next request meets
    // a load in progress.
    Engine::Tick();
    CoroutineHandle second = Open(PanelType::ShopPanel, PopType::Init);  // still loading: refused
    // The refused request ends inside StartCoroutine, so its handle is already finished with no
    // tick in between.
    EXPECT_FALSE(second.IsRunning());
    // The frame limit ends the wait if the open never finishes; the assertions that follow then
    // report it.
    Engine::RunUntil([&first] { return !first.IsRunning(); }, RunLimit::Frames(10));

    SinglePanel* entry = manager.Entry(PanelType::ShopPanel);
    // Fatal on failure, because the next checks dereference the panel.
    ASSERT_TRUE(entry->Panel);
    EXPECT_TRUE(entry->IsLoadDone);
    EXPECT_EQ(static_cast<TestShopPanel*>(entry->Panel.Get())->filledWith, 1u);
    EXPECT_TRUE(entry->Panel->gameObject()->activeSelf());
    // Comparing the whole list proves that the refused request added no second mask: two requests,
    // one on and one off.
    EXPECT_EQ(masks, (std::vector<std::string>{"mask on", "mask off"}));
    Engine::Tick();
    EXPECT_NE(out.str().find("panel shown: ShopPanel"), std::string::npos) << out.str();
    EXPECT_TRUE(flows.empty());

    entry->Panel->OnClose();
    // The entry is checked a frame after OnClose, once the closed panel has gone and its reference
    // reads as empty.
    Engine::Tick();
    EXPECT_FALSE(entry->IsActive);
    EXPECT_FALSE(entry->Panel);
    // Exactly one advance, carrying the flow the panel was opened with (Init, 1).
    EXPECT_EQ(flows, (std::vector<int>{1}));
    EXPECT_NE(out.str().find("panel hidden: ShopPanel"), std::string::npos) << out.str();

    Open(PanelType::ShopPanel, PopType::None);
    // Five frames cover the loader's two yields and the one in Init, with some to spare.
    Engine::RunFrames(5);
    ASSERT_TRUE(entry->Panel);
    manager.RemoveAllPanel();
    EXPECT_EQ(flows, (std::vector<int>{1}));  // opened directly: the flow is not touched
}

// A gate's refusal must still move a series on, or it would stall at the refused panel: mail in
// Init gives {1}. Mail opened with None has no series to move, and the Streaming request moves
// nothing even though it names Init.
TEST_F(PanelManagerTest, RefusalsAndMissingEntriesAdvanceOnlyAFlowThatAGateRefused) {
    struct Case {
        PanelType type;
        PopType flow;
        std::vector<int> advanced;
    };
    const Case cases[] = {
        {PanelType::MailPanel, PopType::Init, {1}},
        {PanelType::MailPanel, PopType::None, {}},
        {PanelType::Streaming, PopType::Init, {}},
    };
    for (const Case& c : cases) {
        flows.clear();
        Open(c.type, c.flow);
        Engine::Tick();
        EXPECT_EQ(flows, c.advanced) << static_cast<int>(c.type);
        // The masks are not cleared between cases, so this covers every case run so far: none of
        // these requests gets as far as showing a mask.
        EXPECT_TRUE(masks.empty());
    }
}

// The load is interrupted between its two yields. The removal and the click together must report
// the Deal flow once, not twice, which the exact match with {2} checks.
TEST_F(PanelManagerTest, CancellingALoadFreesTheEntryAndHidesTheMask) {
    PanelManager& manager = PanelManager::Instance();
    Open(PanelType::ShopPanel, PopType::Deal);
    Engine::Tick();
    manager.RemoveAllPanel();  // nothing open yet
    manager.OnPanelClickClose();
    // More frames than the load needs, so one that had carried on would have put a panel in the
    // entry by now.
    Engine::RunFrames(5);
    SinglePanel* entry = manager.Entry(PanelType::ShopPanel);
    EXPECT_FALSE(entry->IsActive);
    EXPECT_FALSE(entry->Panel);
    EXPECT_EQ(flows, (std::vector<int>{2}));
    EXPECT_EQ(masks.back(), "mask off");
}

// Removing every panel takes one still loading too (a game opened over the lobby meanwhile): it
// never comes up, its mask goes, and it opens afresh when asked again.
TEST_F(PanelManagerTest, APanelRemovedWhileItLoadsNeverComesUp) {
    PanelManager& manager = PanelManager::Instance();
    CoroutineHandle opening = Open(PanelType::ShopPanel, PopType::None);
    Engine::Tick();
    manager.RemoveAllPanel();
    // Waits for the interrupted coroutine itself to end, not just for the entry to look free,
    // before anything is opened again.
    Engine::RunUntil([&opening] { return !opening.IsRunning(); }, RunLimit::Frames(10));
    SinglePanel* entry = manager.Entry(PanelType::ShopPanel);
    EXPECT_FALSE(entry->IsActive);
    EXPECT_FALSE(entry->Panel);
    EXPECT_EQ(masks.back(), "mask off");
    EXPECT_EQ(root()->childCount(), 1) << "only the message layer";

    // The same entry must accept a new request, which it would refuse if the abandoned load still
    // counted as in progress.
    opening = Open(PanelType::ShopPanel, PopType::None);
    Engine::RunUntil([&opening] { return !opening.IsRunning(); }, RunLimit::Frames(10));
    EXPECT_TRUE(entry->Panel);
}

// The checks are asked in order and the first that fails picks the dialog: closed gives row 402
// even when unlocked and cached, locked gives 1201, cached 401 and not cached 1202. With 1202 the
// lobby is suspended and released before any answer; with 401 the release comes only on refusal. A
// yes to 1202 goes home if a game is showing and otherwise closes the lobby UI, then preloads.
TEST_F(PanelManagerTest, OpenGameAsksAsTheTableSaysAndAlwaysReleasesTheSuspendKey) {
    struct Case {
        bool open, unlocked, cached, gameShowing, answerYes;
        int32_t dialogRow;
        // Effects in the exact order expected, including those that come before the answer.
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {false, true, true, false, true, 402, {}},
        {true, false, true, false, true, 1201, {}},
        {true, true, true, false, true, 401, {"close ui", "open 7"}},
        {true, true, true, false, false, 401, {"release"}},
        {true, true, false, false, true, 1202, {"suspend", "release", "close ui", "preload 7"}},
        {true, true, false, true, true, 1202, {"suspend", "release", "home", "preload 7"}},
        {true, true, false, false, false, 1202, {"suspend", "release"}},
    };
    // Initialised once, before the loop fetches the lobby's event object; each case then clears
    // the callbacks and adds its own.
    Common::Event::EventManager::ExInitialize();
    for (const Case& c : cases) {
        // Local to one case and captured by reference in the hooks and callbacks below, so those
        // are good only until the case ends. The next case replaces them, as TearDown does after
        // the last.
        std::vector<std::string> effects;
        PanelManagerHooks& hooks = PanelManager::Hooks();
        // Turns the row number into the dialog's text, so the text tells which row was asked for.
        hooks.stringMsg = [](int32_t row) { return "row " + std::to_string(row); };
        hooks.checkGameOpen = [&c](int32_t) { return c.open; };
        hooks.checkUnLockLevel = [&c](int32_t) { return c.unlocked; };
        hooks.checkIsCache = [&c](int32_t) { return c.cached; };
        hooks.isGameShowing = [&c] { return c.gameShowing; };
        hooks.onLobbySuspend = [&effects](const std::string& key) {
            // The expected key is shortened to a word, while any other key is recorded as it is
            // and makes the comparison fail.
            effects.push_back(key == "OpenGameSuspendKey" ? "suspend" : key);
        };
        hooks.onLobbyUnSuspend = [&effects](const std::string& key) {
            effects.push_back(key == "OpenGameSuspendKey" ? "release" : key);
        };
        hooks.startPreloadGame = [&effects](int32_t id) { effects.push_back("preload " + std::to_string(id)); };
        auto* lobby = Common::Event::EventManager::LobbyEvent();
        using Common::Event::EventTable::LobbyUpdate;
        lobby->RemoveAllCallbacks();
        lobby->AddCallback(LobbyUpdate::CloseLobbyUI,
                           [&effects](const Common::Event::EventParam&) { effects.push_back("close ui"); });
        lobby->AddCallback(LobbyUpdate::Home,
                           [&effects](const Common::Event::EventParam&) { effects.push_back("home"); });
        // The game id travels as the first value of the event's parameter, so "open 7" also proves
        // that it arrives unchanged.
        lobby->AddCallback(LobbyUpdate::OpenGame, [&effects](const Common::Event::EventParam& p) {
            effects.push_back("open " + std::to_string((*p)[0].As<int32_t>()));
        });

        PanelManager::Instance().OpenGame(7);
        auto* dialog = dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage());
        // The dialog is already current when OpenGame returns, with no tick needed. The check is
        // fatal because the pointer is used next.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Content->text(), "row " + std::to_string(c.dialogRow));
        if (c.answerYes)
            dialog->OnEnter();
        else
            dialog->OnCancel();
        // Compared before the tick, so the effects must come from OpenGame and the answer
        // themselves, not from a later frame.
        EXPECT_EQ(effects, c.effects) << c.dialogRow << (c.answerYes ? " yes" : " no");
        Engine::Tick();
        lobby->RemoveAllCallbacks();
    }
}

// A pop-up series that offers a game goes on once the player has answered, whichever dialog it
// was and whatever the answer; the same offer made outside a series leaves the series alone.
TEST_F(PanelManagerTest, AGameOfferedByASeriesMovesTheSeriesOnOnceAnswered) {
    struct Case {
        bool open, unlocked, cached, answerYes;
        int32_t dialogRow;
    };
    const Case cases[] = {
        {false, true, true, true, 402},  {true, false, true, true, 1201},  {true, true, true, false, 401},
        {true, true, false, true, 1202}, {true, true, false, false, 1202},
    };
    Common::Event::EventManager::ExInitialize();
    // Each offer is made twice, inside a series and outside one. With Init the answer must give
    // {1}; with None the flows stay empty.
    for (PopType flow : {PopType::Init, PopType::None}) {
        for (const Case& c : cases) {
            PanelManagerHooks& hooks = PanelManager::Hooks();
            hooks.stringMsg = [](int32_t row) { return "row " + std::to_string(row); };
            hooks.checkGameOpen = [&c](int32_t) { return c.open; };
            hooks.checkUnLockLevel = [&c](int32_t) { return c.unlocked; };
            hooks.checkIsCache = [&c](int32_t) { return c.cached; };
            // Cleared before the offer, so the check made before the answer sees nothing left from
            // the previous case.
            flows.clear();
            // Runs as far as the dialog within StartCoroutine, which is why the message can be
            // read on the next line without a tick.
            CoroutineV2::StartCoroutine(PanelManager::Instance().SwitchSystem(SystemType::Game, 7, nullptr, flow));
            auto* dialog = dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Content->text(), "row " + std::to_string(c.dialogRow));
            EXPECT_TRUE(flows.empty()) << "before the answer";
            if (c.answerYes)
                dialog->OnEnter();
            else
                dialog->OnCancel();
            const std::vector<int> expected = flow == PopType::None ? std::vector<int>{} : std::vector<int>{1};
            EXPECT_EQ(flows, expected) << c.dialogRow << (c.answerYes ? " yes" : " no") << ", flow "
                                       << static_cast<int>(flow);
            Engine::RunFrames(2);
        }
    }
}

// With three packages, ids run from 1 to 3: 0, 4 and -2 are dropped and 2 is bought. The switch to
// package 9 meets the same limit, and the streaming switch buys nothing even with the valid id 1,
// so the list ends as {2}.
TEST_F(PanelManagerTest, PackagesOutsideTheShopListBuyNothing) {
    std::vector<int32_t> bought;
    PanelManager::Hooks().packageCount = [] { return 3; };
    PanelManager::Hooks().buyPackage = [&bought](int32_t id) { bought.push_back(id); };
    for (int32_t id : {0, 4, -2, 2}) CoroutineV2::StartCoroutine(PanelManager::Instance().BuyPackage(id));
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().SwitchSystem(SystemType::ShopPackage, 9, nullptr, PopType::None));
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().SwitchSystem(SystemType::VedioStreaming, 1, nullptr, PopType::None));
    Engine::Tick();
    EXPECT_EQ(bought, (std::vector<int32_t>{2}));
}

}  // namespace
