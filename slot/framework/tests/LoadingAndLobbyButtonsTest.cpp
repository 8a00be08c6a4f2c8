/*
 * Checks the loading bar and the lobby's menu buttons against a small scene built by hand. Both
 * fixtures create their objects inactive, wire the references and activate them last; settings
 * that a view reads while starting up, such as the release flag, the machine record or the replay
 * flag, are therefore written to the shared proxies before MakeView. After that the tests drive
 * the views through proxies, bus events or direct calls, and compare what the views show with what
 * the lobby's hooks and the string bus have heard.
 */
#include "app/bridge/GameBridge.h"
#include "core/MessageListenerAttribute.h"
#include "engine/anim/AnimatorController.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "slot/framework/LoadingProxy.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/agent/SlotAgentProxyEvent.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/LoadingView.h"
#include "slot/framework/ui/LobbyButtonView.h"

#include <cmath>
#include <string>
#include <vector>

namespace LobbyFixture {

// Hears two of the lobby menu's events on the string bus.
struct BusEar {
    // Keeps the events in the order of arrival, so a test can check the sequence as well as the
    // set.
    std::vector<std::string> heard;
    void OnMenu() { heard.push_back("menu"); }
    void OnRank() { heard.push_back("rank"); }
};

}  // namespace LobbyFixture

// Ties each method to the name of its event. AddListener is given no more than a pointer to the
// ear, so without these attributes the bus could not tell which method to call.
ENGINE_TYPE(LobbyFixture::BusEar, "LobbyFixture.BusEar") {
    type.Method("OnMenu", &LobbyFixture::BusEar::OnMenu, {MessageListenerAttribute("ToLobby.ON_MENU_CLICK")})
        .Method("OnRank", &LobbyFixture::BusEar::OnRank, {MessageListenerAttribute("ToLobby.ON_RANK_CLICK")});
}

namespace {

using Korvane::Slot::LoadingProxy;
using Korvane::Slot::LoadingView;
using Korvane::Slot::LobbyButtonView;
using Korvane::Slot::LobbyMenuButton;
using Korvane::Slot::SlotAgentProxy;

// A loading bar under its canvas, with a percentage and a version label.
class LoadingViewTest : public slottest::SlotSceneFixture {
protected:
    // The bar and both labels are children of the canvas and go with it. The pointer is null if a
    // test ends before MakeView, and the base fixture is taken down last.
    void TearDown() override {
        if (canvas) engine::Object::DestroyImmediate(canvas);
        SlotSceneFixture::TearDown();
    }
    LoadingView* MakeView() {
        canvas = engine::GameObject::Create("LoadingCanvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* bar = engine::GameObject::Create("Bar");
        bar->transform()->SetParent(canvas->transform());
        engine::GameObject* labels = engine::GameObject::Create("Labels");
        labels->transform()->SetParent(canvas->transform());
        // The bar stays inactive until both labels are assigned, so the view does not start up
        // with half its references. Its slider is not assigned here: the view has to find the one
        // on its own object.
        bar->SetActive(false);
        bar->AddComponent<engine::Slider>();
        auto* view = bar->AddComponent<LoadingView>();
        view->progressLabel = labels->AddComponent<engine::Text>();
        engine::GameObject* version = engine::GameObject::Create("Version");
        version->transform()->SetParent(canvas->transform());
        view->versionLabel = version->AddComponent<engine::Text>();
        bar->SetActive(true);
        return view;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(LoadingViewTest, TheBarFollowsTheLoadingProgressSmoothlyAndShowsTheVersion) {
    LoadingView* view = MakeView();
    EXPECT_EQ(view->slider->value(), 0.0f);
    EXPECT_TRUE(canvas->GetComponent<engine::Canvas>()->enabled()) << "the game was not loaded by the lobby";

    std::vector<float> reported;
    // Stands in for the lobby. Other updates may come through the same callback, so it keeps just
    // the loading ones, whose first argument is the progress as a float.
    GameBridge::Instance()->RegisterGameToLobbyEvent(
        [&](Korvane::Slot::SlotGameToLobbyUpdate update, const engine::ObjectArray& args) {
            if (update == Korvane::Slot::SlotGameToLobbyUpdate::ON_LOADING_UPDATE)
                reported.push_back(args.at(0).As<float>());
        },
        [] { return int64_t{0}; });
    // The report to the lobby and the new target are there at once, before a frame has run; the
    // slider itself moves in the frames below.
    Shared<LoadingProxy>()->SetProgress(1);
    EXPECT_EQ(reported, (std::vector<float>{1})) << "the lobby hears the progress too";
    EXPECT_EQ(view->targetVal, 1.0f);

    // The bar climbs over several frames, never past its target, the label rounding up.
    std::vector<float> values;
    // One frame at a time, because the shape of the climb matters: a first step above 0 but below
    // 0.5, then a strictly larger value in each frame.
    for (int frame = 0; frame < 6; ++frame) {
        engine::Engine::RunFrames(1);
        values.push_back(view->slider->value());
    }
    EXPECT_GT(values.front(), 0.0f);
    EXPECT_LT(values.front(), 0.5f) << "no jump";
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_LE(values.back(), 1.0f);
    // Rounding up means that a slider at 0.423 reads 43%, and that the label says 100% as soon as
    // the value passes 0.99.
    const int percent = static_cast<int>(std::ceil(view->slider->value() * 100));
    EXPECT_EQ(view->progressLabel->text(), std::to_string(percent) + "%");
    engine::Engine::RunFrames(40);
    EXPECT_EQ(view->progressLabel->text(), "100%");

    // The version is stored first, as the event carries no text and just tells the view to fetch
    // it. The label changes within the broadcast, with no frame in between.
    Shared<SlotAgentProxy>()->SetGameVersion("1.4.2");
    Shared<IListener>()->Broadcast(Korvane::Slot::SlotAgentProxyEvent::ON_GAME_VERSION_SETUP);
    EXPECT_EQ(view->versionLabel->text(), "1.4.2");
}

TEST_F(LoadingViewTest, AGameTheLobbyLoadedHidesTheInGameBar) {
    // Must be set before the view exists, since the canvas is checked straight after MakeView
    // without running a frame.
    Shared<SlotAgentProxy>()->SlotAgent().IsRelease = true;
    MakeView();
    EXPECT_FALSE(canvas->GetComponent<engine::Canvas>()->enabled());
}

// The lobby menu: a menu animator, three item buttons (task, item card, rank) with show and hide
// clips, a menu button and the machine-number caption; the lobby's hook records every event.
class LobbyButtonTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        Shared<SlotAgentProxy>()->SlotAgent().onGameEventTrigger.Add(
            [this](const std::string& evt, const engine::Any& param) {
                // A bool argument is written behind the name, as in "ToLobby.ON_MENU_CLICK true";
                // with any other argument, or none, the name stands alone.
                lobby.push_back(evt + (param.Is<bool>() ? (param.As<bool>() ? " true" : " false") : ""));
            });
        bus = Shared<IListener>();
    }
    void TearDown() override {
        // Either pointer is still null if the test ended before MakeView reached it.
        for (auto* object : {root, language})
            if (object) engine::Object::DestroyImmediate(object);
        SlotSceneFixture::TearDown();
    }
    // Holds one bool parameter and no states, which is enough for the tests to read back what the
    // view has set. The hash is filled in along with the name, so the parameter can be looked up
    // by either.
    static std::shared_ptr<engine::AnimatorController> ShowController() {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerParameter show;
        show.name = "show";
        show.nameHash = engine::Animator::StringToHash("show");
        show.type = engine::AnimatorControllerParameterType::Bool;
        controller->parameters.push_back(show);
        return controller;
    }
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    void MakeView() {
        // The language service comes first and is already active when the buttons wake, because
        // the caption may be written during their start-up and needs the pattern in this table.
        // The {0} takes the machine number.
        language = engine::GameObject::Create("Language");
        language->SetActive(false);
        auto table = std::make_shared<Korvane::LanguageTable>();
        table->languageSettings = {{"COMMON_MACHINE_NUMBER", "Machine No.{0}"}};
        language->AddComponent<Korvane::LanguageService>()->languageTables = {{::LanguageType::ENG, {table}}};
        language->SetActive(true);

        root = engine::GameObject::Create("LobbyButtons");
        root->SetActive(false);
        view = root->AddComponent<LobbyButtonView>();
        engine::GameObject* menu = Child("Menu", root);
        view->menuAnimator = menu->AddComponent<engine::Animator>();
        view->menuAnimator->SetRuntimeAnimatorController(ShowController());
        view->menuGroup = menu;
        view->menuItemRoot = Child("Items", menu);
        // The order here is the order of itemButtons: 0 is the task, 1 the item card and 2 the
        // rank. The view gathers that list itself from the children of menuItemRoot.
        for (const char* name : {"Task", "Card", "Rank"}) {
            engine::GameObject* item = Child(name, view->menuItemRoot.Get());
            auto* button = item->AddComponent<LobbyMenuButton>();
            button->anim = item->AddComponent<engine::Animation>();
            // Otherwise a clip could start without the view asking for it, and Playing would
            // report it.
            button->anim->playAutomatically = false;
            button->button = item->AddComponent<engine::Button>();
            // Playing puts the clip names together from the object's name and "Show" or "Hide", so
            // the two places have to agree.
            button->showAnimClip = std::make_shared<engine::AnimationClip>(std::string(name) + "Show", 0.2f);
            button->hideAnimClip = std::make_shared<engine::AnimationClip>(std::string(name) + "Hide", 0.2f);
            button->anim->AddClip(button->showAnimClip, button->showAnimClip->name);
            button->anim->AddClip(button->hideAnimClip, button->hideAnimClip->name);
        }
        view->menuItemRoot->transform()->Find("Rank")->gameObject()->SetActive(false);  // found all the same
        view->menuButton = Child("MenuButton", root)->AddComponent<engine::Button>();
        engine::GameObject* caption = Child("Machine", root);
        view->machineNumberGroup = caption;
        view->machineNumberAnimator = caption->AddComponent<engine::Animator>();
        view->machineNumberAnimator->SetRuntimeAnimatorController(ShowController());
        view->machineNumberText = caption->AddComponent<engine::Text>();
        root->SetActive(true);
    }
    // Which item buttons play their show (S) or hide (H) clip now, first to last.
    std::string Playing() const {
        // One letter for each button in list order, so "--S" means that the last of three is
        // unfolding and the first two play neither clip.
        std::string playing;
        for (const auto& button : view->itemButtons) {
            const std::string name = button->gameObject()->name();
            playing += button->anim->IsPlaying(name + "Show")   ? "S"
                       : button->anim->IsPlaying(name + "Hide") ? "H"
                                                                : "-";
        }
        return playing;
    }

    std::vector<std::string> lobby;
    std::shared_ptr<IListener> bus;
    engine::GameObject* root = nullptr;
    engine::GameObject* language = nullptr;
    engine::Ref<LobbyButtonView> view;
};

TEST_F(LobbyButtonTest, EachButtonSendsItsEventToTheLobbyAndAnItemPressFoldsTheMenu) {
    MakeView();
    ASSERT_EQ(view->itemButtons.size(), 3u);
    EXPECT_FALSE(view->machineNumberGroup->activeSelf()) << "no machine record, no caption";

    // The menu opens: its items unfold from the last to the first, one every 0.04 s, and the
    // caption hides.
    view->OnMenuClick();
    EXPECT_TRUE(view->isShow);
    EXPECT_TRUE(view->menuAnimator->GetBool("show"));
    EXPECT_EQ(lobby, (std::vector<std::string>{"ToLobby.ON_MENU_CLICK true"}));
    EXPECT_FALSE(view->machineNumberAnimator->GetBool("show"));
    // Read in the same frame as the click, when just the last item has started. With 0.04 s
    // between items, the first would follow 0.08 s after the last.
    EXPECT_EQ(Playing(), "--S");

    struct Case {
        void (LobbyButtonView::*press)();
        const char* event;
    } cases[] = {
        {&LobbyButtonView::OnTaskClicked, "ToLobby.ON_TASK_CLICK"},
        {&LobbyButtonView::OnBagClicked, "ToLobby.ON_BAG_CLICK"},
        {&LobbyButtonView::OnHelpClicked, "HelpEvent.REQUEST_HELP_OPEN"},
        {&LobbyButtonView::OnCardUseClicked, "ToLobby.ON_CARD_CLICK"},
        {&LobbyButtonView::OnRankClicked, "ToLobby.ON_RANK_CLICK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The menu is open on the first pass, but each press folds it, so the later passes have to
        // open it again.
        if (!view->isShow) view->OnMenuClick();
        engine::Engine::RunFrames(4);  // every item unfolded
        // Drops the event from opening the menu, which leaves the press to account for everything
        // recorded. The item's own event must come before the fold.
        lobby.clear();
        (view.Get()->*c.press)();
        EXPECT_EQ(lobby, (std::vector<std::string>{c.event, "ToLobby.ON_MENU_CLICK false"}));
        EXPECT_FALSE(view->isShow);
        EXPECT_TRUE(view->machineNumberAnimator->GetBool("show")) << "the caption is back";
        EXPECT_EQ(Playing(), "--H") << "folding starts with the last item";
    }

    // The same presses reach the string bus.
    LobbyFixture::BusEar ear;
    // The menu is folded after the loop, so the click opens it and the rank press folds it again;
    // that is why "menu" is heard both before and after "rank". The ear is a local object and must
    // be taken off the bus before it goes out of scope.
    bus->AddListener(&ear);
    view->OnMenuClick();
    view->OnRankClicked();
    bus->RemoveListener(&ear);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"menu", "rank", "menu"}));
}

TEST_F(LobbyButtonTest, TheLobbySwitchesTheItemCardButtonAndTheCaptionShowsTheMachine) {
    MakeView();
    engine::Button* card = view->itemButtons[1]->button.Get();
    // The two events switch the button's interactable flag, and do so within the broadcast, as no
    // frame runs before the check.
    bus->Broadcast("ToGame.HIDE_CARD_USE_BUTTON");
    EXPECT_FALSE(card->interactable());
    bus->Broadcast("ToGame.SHOW_CARD_USE_BUTTON");
    EXPECT_TRUE(card->interactable());

    // Numbers are padded to three digits but not cut, so 5 becomes 005 and 1234 stays whole. Zero
    // and negative numbers hide the caption.
    struct Case {
        int32_t number;
        bool shown;
        const char* text;
    } cases[] = {{5, true, "Machine No.005"}, {1234, true, "Machine No.1234"}, {0, false, ""}, {-3, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Without this the text of the case before would still stand. For 0 and -3 the empty text
        // shows that no number is written into a hidden caption.
        view->machineNumberText->SetText("");
        view->SetMachineNumber(c.number);
        EXPECT_EQ(view->machineNumberGroup->activeSelf(), c.shown);
        EXPECT_EQ(view->machineNumberText->text(), c.text);
    }
}

TEST_F(LobbyButtonTest, TheCaptionShowsTheMachineTheLobbyHandedOver) {
    // The machine record is optional and has to be created here before its number can be set. It
    // is in place before MakeView, as the caption is expected without any call to
    // SetMachineNumber.
    Shared<SlotAgentProxy>()->LobbyToGameData().machineInfo.emplace().MachineNumber = 7;
    MakeView();
    EXPECT_TRUE(view->machineNumberGroup->activeSelf());
    EXPECT_EQ(view->machineNumberText->text(), "Machine No.007");
}

TEST_F(LobbyButtonTest, DuringAReplayTheMenuCannotBeOpened) {
    // Set before the view starts, because the button is checked right after MakeView with no event
    // sent in between.
    Shared<Korvane::Slot::RecoveryProxy>()->isReplay = true;
    MakeView();
    EXPECT_FALSE(view->menuButton->interactable());
}

}  // namespace
