/*
 * Drives a ButtonController panel in a small scene and checks what becomes of presses, dimming,
 * phase changes, server rows, cabinet keys and ball speeds. The fixture puts a recording probe on
 * the GUI root and the panel on a child holding five named buttons. Input reaches the panel as
 * named messages, direct calls or injected keys; results are read from the probe, from the
 * buttons, or from a ball set beside the panel. The current scene name and the key bindings are
 * held outside the scene objects, so tests that change them set them back at their end.
 */
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/host/SceneRecorder.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Korvane::Bingo::Client;

namespace {

// The GUI root's message hub: keeps the presses the panel passes up.
class HubProbe : public engine::Behaviour {
public:
    // Presses are kept in order of arrival, so a test can compare the whole list and see a lost
    // press as well as a doubled one.
    void ButtonClickedUpward(ButtonMessage message) { upward.push_back(message); }
    void Action(InputAction action) { actions.push_back(action); }
    std::vector<ButtonMessage> upward;
    std::vector<InputAction> actions;
};

}  // namespace

// C++ cannot look a method up by its name at run time, so these strings are what a message sent by
// name is matched against. They must stay spelled as the sender spells them.
ENGINE_TYPE(HubProbe, "Tests.HubProbe") {
    type.Base<engine::Behaviour>()
        .Method("ButtonClickedUpward", &HubProbe::ButtonClickedUpward)
        .Method("Action", &HubProbe::Action);
}

namespace {

class ButtonPanel : public enginetest::EngineFixture {
protected:
    // The buttons hang under the panel's object before the component is added, so the panel can
    // find them by name from its very start.
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("GUI");
        hub = root->AddComponent<HubProbe>();
        under = engine::GameObject::Create("UI_BoardUnder");
        under->transform()->SetParent(root->transform());
        for (const char* name : {"Button_Play", "Button_AutoPlay", "Button_Stop", "Button_End", "Button_ExtraBall"}) {
            engine::GameObject* button = engine::GameObject::Create(name);
            button->transform()->SetParent(under->transform());
        }
        panel = under->AddComponent<ButtonController>();
        // One tick passes before the test body, giving the new components their first frame.
        engine::Engine::Tick();
    }
    void TearDown() override {
        // Panel, buttons and probe all sit under the root and go with it. This comes before the
        // base TearDown, while the fixture's engine state still stands.
        engine::Object::DestroyImmediate(root);
        EngineFixture::TearDown();
    }
    // The name must be a direct child made in SetUp, as the result of Find is used without a null
    // check. The flag read is the button's own, whatever its parents' state.
    bool Active(const char* name) const { return under->transform()->Find(name)->gameObject()->activeSelf(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* under = nullptr;
    HubProbe* hub = nullptr;
    ButtonController* panel = nullptr;
};

}  // namespace

TEST_F(ButtonPanel, PressesGoUpToTheMessageHubExceptInsideTheHelpView) {
    under->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
    EXPECT_EQ(hub->upward, std::vector<ButtonMessage>{ButtonMessage::Play});
    engine::GameObject* help = engine::GameObject::Create("GameHelpView");
    // Only this field changes: the panel's object stays under the GUI root. The next press is
    // therefore held back by the panel itself, not by a broken path to the hub.
    panel->parent = help->transform();
    under->SendMessage("ButtonClicked", engine::Any(ButtonMessage::Play));
    EXPECT_EQ(hub->upward.size(), 1u);
    // The help object has no parent, so TearDown's destruction of the root would not reach it.
    engine::Object::DestroyImmediate(help);
}

TEST_F(ButtonPanel, DimmedButtonsTakeNoTouchAndRoundStartMovesThePlayButtonsUpAndBack) {
    // Button_Missing names no child here: an unknown name in the list must not keep the known one
    // from being dimmed.
    under->SendMessage("DimButton", engine::Any(std::vector<std::string>{"Button_Play", "Button_Missing"}));
    EXPECT_TRUE(panel->IsDimmed("Button_Play"));
    under->SendMessage("UnDimButton", engine::Any(std::vector<std::string>{"Button_Play"}));
    EXPECT_FALSE(panel->IsDimmed("Button_Play"));
    // The starting height is read, not assumed, and both checks below compare exactly: up adds
    // kBringOffset once, and down must take off the same amount.
    const float y = under->transform()->Find("Button_Stop")->localPosition().y;
    under->SendMessage("BringButtonUp", engine::Any(std::vector<std::string>{"Button_Stop"}));
    EXPECT_EQ(under->transform()->Find("Button_Stop")->localPosition().y, y + ButtonController::kBringOffset);
    under->SendMessage("BringButtonDown", engine::Any(std::vector<std::string>{"Button_Stop"}));
    EXPECT_EQ(under->transform()->Find("Button_Stop")->localPosition().y, y);
}

TEST_F(ButtonPanel, TheExtraBallPhaseSwapsPlayForBuyAndEndAndBack) {
    under->SendMessage("ControllerExtraBallAndCancelButton", engine::Any(true));
    EXPECT_FALSE(Active("Button_Play"));
    EXPECT_TRUE(Active("Button_ExtraBall"));
    EXPECT_TRUE(Active("Button_End"));
    // The second message has to undo all three changes of the first, so the buttons end as an
    // ordinary round needs them.
    under->SendMessage("ControllerExtraBallAndCancelButton", engine::Any(false));
    EXPECT_TRUE(Active("Button_Play"));
    EXPECT_FALSE(Active("Button_ExtraBall"));
    EXPECT_FALSE(Active("Button_End"));
}

TEST_F(ButtonPanel, EachSwitchSetDimsAndLightsOnlyItsOwnButtons) {
    panel->SwitchButtonNames = {"Button_Play"};
    // The second set also holds a name without a button, which must not stop Button_End from being
    // switched.
    panel->SwitchButtonNames2 = {"Button_End", "Button_Missing"};
    under->SendMessage("SwitchButtons2", engine::Any(false));
    EXPECT_TRUE(panel->IsDimmed("Button_End"));
    EXPECT_FALSE(panel->IsDimmed("Button_Play"));
    under->SendMessage("SwitchButtons", engine::Any(false));
    EXPECT_TRUE(panel->IsDimmed("Button_Play"));
    // Lighting the second set must leave Button_Play dimmed, as it was the first set's message
    // that dimmed it.
    under->SendMessage("SwitchButtons2", engine::Any(true));
    EXPECT_FALSE(panel->IsDimmed("Button_End"));
    EXPECT_TRUE(panel->IsDimmed("Button_Play"));
}

// The server buttons kept are the last ones, renumbered from 1 in their old order; outside the
// base scene, or inside the help view, the row stays as it is.
TEST_F(ButtonPanel, SetupServerButtonsKeepsTheLastServersRenumberedFromOne) {
    struct Case {
        const char* scene;
        bool inHelp;
        uint8_t amount;
        std::vector<std::string> after;  // names, in the row's order
    };
    const std::vector<std::string> all{"Server1", "Server2", "Server3", "Server4",
                                       "Server5", "Server6", "Server7", "Server8"};
    // With 3 of 8 kept, Server6, Server7 and Server8 become Server1, Server2 and Server3. An
    // amount of 8 changes nothing and 0 empties the row; the last two cases ask for 3 but are held
    // back by the scene or the help view.
    const std::vector<Case> cases{
        {"BingoBase", false, 3, {"Server1", "Server2", "Server3"}},
        {"BingoBase", false, 8, all},
        {"BingoBase", false, 0, {}},
        {"BingoHelp", false, 3, all},
        {"BingoBase", true, 3, all},
    };
    const std::string scene = SceneRecorder::SceneRecorder::GetCurrentScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.inHelp ? " help " : " ") + std::to_string(c.amount));
        SceneRecorder::SceneRecorder::SetCurrentScene(c.scene);
        engine::GameObject* row = engine::GameObject::Create("Servers");
        row->transform()->SetParent(root->transform());
        engine::GameObject* panelObject = engine::GameObject::Create("ServerPanel");
        panelObject->transform()->SetParent(row->transform());
        std::vector<engine::GameObject*> servers;
        for (const std::string& name : all) {
            servers.push_back(engine::GameObject::Create(name));
            servers.back()->transform()->SetParent(panelObject->transform());
        }
        auto* servering = panelObject->AddComponent<ButtonController>();
        engine::GameObject* help = engine::GameObject::Create("GameHelpView");
        if (c.inHelp) servering->parent = help->transform();
        // The amount goes in before the setup call, which trims the row to it.
        servering->SetServerAmount(c.amount);
        servering->SetupServerButtons();
        // The tick comes before the children are counted, so a removal put off to the end of the
        // frame has taken effect too.
        engine::Engine::Tick();
        std::vector<std::string> names;
        for (int32_t i = 0; i < panelObject->transform()->childCount(); ++i)
            names.push_back(panelObject->transform()->GetChild(i)->gameObject()->name());
        EXPECT_EQ(names, c.after);
        // The kept buttons are the row's last ones, not new ones.
        if (!c.after.empty() && c.after.size() < all.size()) {
            // Comparing pointers tells a renamed button from a new one: for 3 of 8 the index is 8
            // - 3 = 5, the object created as Server6.
            EXPECT_EQ(panelObject->transform()->Find("Server1")->gameObject(), servers[all.size() - c.after.size()]);
        }
        engine::Object::DestroyImmediate(help);
        engine::Object::DestroyImmediate(row);
    }
    SceneRecorder::SceneRecorder::SetCurrentScene(scene);
}

// The help view's own panel takes the same presses but keeps nothing across a reload: torn down
// after the bar's panel, it would put back the server count it read when the scene opened.
TEST_F(ButtonPanel, TheHelpViewsPanelLeavesTheBarsServerCountToTheBar) {
    engine::GameObject* help = engine::GameObject::Create("HelpView");
    engine::GameObject* helpButtons = engine::GameObject::Create("HelpButtons");
    helpButtons->transform()->SetParent(help->transform());
    auto* helpPanel = helpButtons->AddComponent<ButtonController>();
    helpPanel->parent = help->transform();
    // The help panel gets its first frame before the count becomes 5, so any count it read on
    // starting is an older one.
    engine::Engine::Tick();
    panel->SetServerAmount(5);
    // The order matters: the bar's panel goes first and the help view's second, so a save by the
    // help panel would be the last one and would replace the 5.
    engine::Object::DestroyImmediate(under);
    engine::Object::DestroyImmediate(help);
    engine::GameObject* reopened = engine::GameObject::Create("UI_BoardUnder");
    reopened->transform()->SetParent(root->transform());
    auto* again = reopened->AddComponent<ButtonController>();
    // No frame has run since the component was added, so the count must already be back when
    // AddComponent returns.
    EXPECT_EQ(again->_serverAmount, 5);
}

// The cabinet's keys are the bar's: the help view's panel, up over the game, acts on none of them
// a second time.
TEST_F(ButtonPanel, ACabinetKeyActsOnceWhileTheHelpViewsPanelIsUp) {
    engine::Input::SetButtons({{{"Bet", {engine::KeyCode::Alpha2}}}});
    engine::GameObject* help = engine::GameObject::Create("HelpView");
    help->transform()->SetParent(root->transform());
    engine::GameObject* helpButtons = engine::GameObject::Create("HelpButtons");
    helpButtons->transform()->SetParent(help->transform());
    helpButtons->AddComponent<ButtonController>()->parent = help->transform();
    engine::Engine::Tick();
    // Press and release get a frame apiece, so the key goes down once and is up again before the
    // check.
    engine::Input::InjectKey(engine::KeyCode::Alpha2, true);
    engine::Engine::RunFrames(1);
    engine::Input::InjectKey(engine::KeyCode::Alpha2, false);
    engine::Engine::RunFrames(1);
    // The whole list is compared: if both panels acted on the key, it would hold Bet twice.
    EXPECT_EQ(hub->actions, std::vector<InputAction>{InputAction::Bet});
    engine::Input::SetButtons(std::nullopt);
}

// Every message that sets the balls' speed reaches the ball set as a speed, whatever number type
// it carries: the speed menu's steps (the integers 1, 2, 3), the information menu's slower and
// faster entries, the speed toggles (the doubles 0.5 and 0.7, the integer 1) and the turbo key.
TEST_F(ButtonPanel, EverySpeedMessageSetsTheBallSetsSpeed) {
    using Korvane::Bingo::Common::PopupButtonMessageStruct;
    using Korvane::Bingo::Common::ToggleButtonMessageStruct;
    const std::string scene = SceneRecorder::SceneRecorder::GetCurrentScene();
    SceneRecorder::SceneRecorder::SetCurrentScene("BingoBase");
    engine::GameObject* ballSet = engine::GameObject::Create("BallSet");
    ballSet->transform()->SetParent(root->transform());
    auto* balls = ballSet->AddComponent<BallController>();
    engine::Input::SetButtons({{{"Turbo", {engine::KeyCode::Alpha6}}}});
    engine::Engine::Tick();
    // The closures copy main and sub, since these parameters are gone by the time a case is sent.
    const auto menu = [&](ButtonMessage main, ButtonMessage sub) {
        return [=, this] { panel->ButtonClicked(PopupButtonMessageStruct(main, sub)); };
    };
    const auto toggle = [&](ButtonMessage message) {
        return [=, this] { panel->ToggleClicked(std::make_shared<ToggleButtonMessageStruct>(1, message)); };
    };
    // The key is released again within the step, so the second turbo case sees a fresh press and
    // not a key still held.
    const auto turbo = [] {
        engine::Input::InjectKey(engine::KeyCode::Alpha6, true);
        engine::Engine::RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Alpha6, false);
        engine::Engine::RunFrames(1);
    };
    struct Case {
        const char* what;
        float from;
        std::function<void()> send;
        float speed;
    };
    // The cases share one ball set and run in order. The last two belong together: turbo goes from
    // 0.4 to 1.5, and the next press must return to that 0.4.
    const Case cases[] = {
        {"speed menu, step 1", 0.8f, menu(ButtonMessage::Speed1, ButtonMessage::SubButton1), 1.0f},
        {"speed menu, step 2", 0.8f, menu(ButtonMessage::Speed1, ButtonMessage::SubButton2), 2.0f},
        {"speed menu, step 3", 0.8f, menu(ButtonMessage::Speed1, ButtonMessage::SubButton3), 3.0f},
        {"information menu, slower", 1.5f, menu(ButtonMessage::Info, ButtonMessage::Speed1), 0.8f},
        {"information menu, slower again", 0.8f, menu(ButtonMessage::Info, ButtonMessage::Speed1), 0.4f},
        {"information menu, faster", 0.4f, menu(ButtonMessage::Info, ButtonMessage::Speed2), 0.8f},
        {"information menu, fastest", 0.8f, menu(ButtonMessage::Info, ButtonMessage::Speed2), 1.5f},
        {"toggle Speed1", 0.8f, toggle(ButtonMessage::Speed1), 0.5f},
        {"toggle Speed2", 0.8f, toggle(ButtonMessage::Speed2), 0.7f},
        {"toggle Speed3", 0.8f, toggle(ButtonMessage::Speed3), 1.0f},
        {"turbo on", 0.4f, turbo, 1.5f},
        {"turbo off, back to the speed before", 1.5f, turbo, 0.4f},
    };
    for (const Case& c : cases) {
        // The speed is set by hand only where it differs from the case's start. Between the two
        // turbo cases it is already 1.5, so no other speed change comes between them.
        if (balls->speed != c.from) balls->ChangeSpeed(c.from);
        c.send();
        EXPECT_FLOAT_EQ(balls->speed, c.speed) << c.what;
    }
    engine::Input::SetButtons(std::nullopt);
    SceneRecorder::SceneRecorder::SetCurrentScene(scene);
}
