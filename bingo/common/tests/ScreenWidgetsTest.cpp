/*
 * Drives the screen widgets through the engine's frames, messages and GUI passes: the buy-in
 * slider, the layout switch, the loading bar, the tip of the main UI and the shader binding.
 * Receiver components stand in for the objects the widgets talk to and keep each message as text,
 * so a test can compare both content and order. Input is queued with calls such as
 * GUI::ClickButton and takes effect in the next GUI pass, so a frame must run before its result is
 * checked.
 */
#include "bingo/common/panels/KeepShaderReference.h"
#include "bingo/common/panels/LayoutSwitch.h"
#include "bingo/common/panels/NewLoadingProgress.h"
#include "bingo/common/panels/Slider.h"
#include "bingo/common/panels/UIMainController.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/device/Screen.h"
#include "engine/input/Collider.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GUI.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

// Keeps every message it is sent by the widgets: the cabinet client, the GUI, the game controller.
class Receiver : public Behaviour {
public:
    // Messages in order of arrival, each as its method name followed by its argument, if it has
    // one.
    std::vector<std::string> got;
    void ReqAccount() { got.push_back("ReqAccount"); }
    void ReqBuyIn(int64_t amount) { got.push_back("ReqBuyIn " + std::to_string(amount)); }
    void UpdateAccountNumber(std::string text) { got.push_back("UpdateAccountNumber " + text); }
    void ToggleButton(std::vector<std::string> names) { got.push_back("ToggleButton " + names.at(0)); }
};

}  // namespace

// Messages are sent by method name, so a Receiver hears only the methods registered here.
ENGINE_TYPE(Receiver, "Tests.ScreenWidgetReceiver") {
    type.Base<Behaviour>()
        .Method("ReqAccount", &Receiver::ReqAccount)
        .Method("ReqBuyIn", &Receiver::ReqBuyIn)
        .Method("UpdateAccountNumber", &Receiver::UpdateAccountNumber)
        .Method("ToggleButton", &Receiver::ToggleButton);
}

namespace {

class ScreenWidgetsTest : public commontest::CommonFixture {
protected:
    // Scene builders and the screen size are global and would carry over into the next test. This
    // runs after each test here, also after those that registered no builder.
    void TearDown() override {
        SceneManager::UnregisterBuilder("GameBase2Row");
        Screen::Reset();
        CommonFixture::TearDown();
    }
    Receiver* Named(const char* name) { return GameObject::Create(name)->AddComponent<Receiver>(); }
};

TEST_F(ScreenWidgetsTest, TheBuyInSliderAsksForTheBalanceAndBuysInTheShareSlid) {
    // At this size the GUI scale is 1, so the positions below are plain pixels.
    Screen::SetResolution(1280, 868);
    Receiver* client = Named("Client");
    Receiver* gui = Named("GUI");
    GameObject* game = GameObject::Create("Game");
    // The slider finds the game by this tag, while the client and the GUI go by their object
    // names, so the tag and names must stay as they are.
    game->SetTag("GameController");
    GameObject* mute = GameObject::Create("Mute");
    mute->transform()->SetParent(game->transform());
    Receiver* muteButton = mute->AddComponent<Receiver>();

    GameObject* object = GameObject::Create("BuyInSlider");
    object->AddComponent<MeshRenderer>();
    object->AddComponent<Collider>();
    object->AddComponent<ParticleSystem>();
    auto* slider = object->AddComponent<Slider>();
    // The slider closes itself when it starts: component and collider are off until it is opened.
    Engine::RunFrames(1);
    EXPECT_FALSE(slider->enabled());
    EXPECT_FALSE(object->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(slider->panel().shown);

    // Opening only asks for the balance. The panel waits for SetMaxAmount, which brings the
    // answer.
    object->SendMessage("Open");
    EXPECT_TRUE(slider->enabled() && object->GetComponent<Renderer>()->enabled());
    EXPECT_TRUE(object->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(client->got, (std::vector<std::string>{"ReqAccount"}));
    EXPECT_FALSE(slider->panel().shown) << "nothing is drawn until the balance is known";

    // The balance comes in hundredths and is cut to whole units: 1234567 becomes 12,345, and the
    // last 67 are dropped.
    object->SendMessage("SetMaxAmount", Any(uint64_t{1234567}));
    EXPECT_EQ(gui->got, (std::vector<std::string>{"UpdateAccountNumber 12,345.00"}));
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(slider->guiSize, 1.0f);
    EXPECT_EQ(slider->pivot, Vector2(640, 434));
    Slider::Panel panel = slider->panel();
    ASSERT_TRUE(panel.shown);
    EXPECT_EQ(panel.prompt, "BUY MORE GAME CASH.");
    EXPECT_EQ(panel.amountText, "0.00");
    // The panel is 590 by 360 and centred on the pivot (640, 434): 640 - 295 = 345 and 434 - 180 =
    // 254.
    EXPECT_FLOAT_EQ(panel.left, 345);
    EXPECT_FLOAT_EQ(panel.top, 254);

    struct Case {
        int32_t level;
        const char* shown;
    };
    // The share is rounded to the nearest unit, a half to the even one (1,234.5 down, 3,703.5 up).
    for (const Case& c : {Case{33, "4,074.00"}, Case{10, "1,234.00"}, Case{30, "3,704.00"}, Case{1, "123.00"},
                          Case{100, "12,345.00"}, Case{150, "12,345.00"}, Case{-5, "0.00"}}) {
        // The level is a percentage of the 12,345 units, held between 0 and 100: 33 gives
        // 4,073.85, shown as 4,074, while 150 counts as 100 and -5 as 0.
        slider->SetSlideLevel(c.level);
        EXPECT_EQ(slider->panel().amountText, c.shown) << c.level;
    }
    slider->dispInsuff = true;
    EXPECT_EQ(slider->panel().prompt, "INSUFFICIENT MONEY\n PLEASE DEPOSIT MORE.");

    // The panel in the GUI pass: the player slides to half and confirms.
    GUI::MoveSlider(0, 50.7f);
    // The slider's position is cut, not rounded, so 50.7 gives level 50. Half of 12,345 is
    // 6,172.5, which goes to the even 6,172.
    Engine::RunFrames(1);
    EXPECT_EQ(slider->slideLevel, 50);
    // Gives the text of the first label drawn in a style, or "none" when there is no such label.
    // The prompt has the empty style.
    const auto label = [](std::string_view style) {
        for (const GUIControl& control : GUI::controls())
            if (control.kind == GUIControl::Kind::Label && control.style == style) return control.text;
        return std::string("none");
    };
    EXPECT_EQ(label(""), "INSUFFICIENT MONEY\n PLEASE DEPOSIT MORE.");
    EXPECT_EQ(label("Amount"), "6,172.00");
    EXPECT_EQ(GUI::controls().front().position, (Rect{345, 254, 590, 360}));
    // Moving the slider alone sends nothing to the client; only CONFIRM does.
    EXPECT_EQ(client->got, (std::vector<std::string>{"ReqAccount"}));
    GUI::ClickButton("CONFIRM");
    Engine::RunFrames(1);
    // The request goes back to hundredths, from the rounded amount: 6,172 * 100 = 617200.
    EXPECT_EQ(client->got, (std::vector<std::string>{"ReqAccount", "ReqBuyIn 617200"}));
    // Confirming also toggles the mute button, a child of the tagged game object, and then closes
    // the panel as at the start.
    EXPECT_EQ(muteButton->got, (std::vector<std::string>{"ToggleButton Mute"}));
    EXPECT_FALSE(slider->enabled() || object->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(object->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(slider->panel().shown);
}

TEST_F(ScreenWidgetsTest, TheLayoutSwitchLoadsItsScenesAndLogsOneThatIsMissing) {
    auto* layouts = GameObject::Create("LayoutSwitch")->AddComponent<LayoutSwitch>();
    EXPECT_EQ(layouts->Buttons(), (std::vector<std::string>{"Type A", "Type B", "Type C", "Type D"}));
    // No builder is registered for this button's scene, so the load fails with an error that names
    // it, and the switch stays usable.
    layouts->Press("Type A");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GameBase"), std::string::npos) << errors[0];
    layouts->Press("Type E");  // no such button
    EXPECT_EQ(errors.size(), 1u);

    SceneManager::RegisterBuilder("GameBase2Row", [](Scene&) { GameObject::Create("TwoRows"); });
    Engine::RunFrames(1);
    // Asserted, because the next line indexes into the list.
    ASSERT_EQ(GUI::controls().size(), 4u);
    EXPECT_EQ(GUI::controls()[1].text, "Type B");
    GUI::ClickButton("Type B");  // the player's click, taken by the next pass
    // A single tick takes the click and starts the load, which is the moment when the buttons must
    // be gone. The two frames after it let the scene finish.
    Engine::Tick();
    EXPECT_TRUE(layouts->Buttons().empty()) << "no buttons while the scene loads";
    Engine::RunFrames(2);
    EXPECT_NE(GameObject::Find("TwoRows"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameBase2Row");
}

TEST_F(ScreenWidgetsTest, LoadingProgressTipAndShaderBinding) {
    GameObject* bar = GameObject::Create("Loading");
    auto* progress = bar->AddComponent<NewLoadingProgress>();
    progress->clip = std::make_shared<AnimationClip>();
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(progress->percentage, 1.0f) << "nothing streams: the next scene is all there";
    EXPECT_FLOAT_EQ(progress->posedTime(), 1.0f);
    // In demo mode the bar keeps a percentage set by hand. Otherwise the next frame would set it
    // from the streaming progress, which is 1 here.
    progress->IsDemo = true;
    progress->percentage = 0.25f;
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(progress->posedTime(), 0.25f);
    progress->LoadLevel("NoSuchScene");
    EXPECT_EQ(errors.size(), 1u);

    GameObject* main = GameObject::Create("UI_Main");
    GameObject* tip = GameObject::Create("Tip");
    tip->transform()->SetParent(main->transform());
    // The object is inactive while the component is added and its tip assigned, so the component
    // first wakes with the field already set.
    main->SetActive(false);
    main->AddComponent<UIMainController>()->m_TipCanNotBuyExtraBall = tip;
    main->SetActive(true);
    Engine::RunFrames(1);
    EXPECT_FALSE(tip->activeSelf());
    main->SendMessage("SwitchShowTipPressToPlay", Any(true));
    EXPECT_TRUE(tip->activeSelf());

    // A material whose shader came with another bundle binds to the loaded one of that name.
    auto loaded = Shader::Find("Tests/Glow");
    auto material = std::make_shared<Material>(std::make_shared<Shader>("Tests/Glow"));
    // Guards the premise: two shader objects with one name. If they were the same object, the last
    // check would pass without any binding.
    ASSERT_NE(material->shader(), loaded);
    GameObject* keeper = GameObject::Create("Shaders");
    keeper->SetActive(false);
    // The null entry must be skipped without disturbing the binding of the material before it.
    keeper->AddComponent<KeepShaderReference>()->keepMaterials = {material, nullptr};
    keeper->SetActive(true);
    // Checked with no frame in between: activating the keeper is enough to bind the material.
    EXPECT_EQ(material->shader(), loaded);
}

}  // namespace
