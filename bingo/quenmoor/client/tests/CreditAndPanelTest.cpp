// The lower panel's pop-ups and the credit controller's denomination and credit actions, with
// the real model on the real host.
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PopupButtonForDenomUse.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Common::PopupButtonMessageStruct;
using Korvane::Bingo::Common::SymbolPopupSubButtonForDenom;
using Korvane::Bingo::Common::ToggleButtonMessageStruct;
using RIZori::Quenmoor::PatternBingoManager;

namespace {

// The ball set: its speed as the scene data declares it, and the speeds it is told.
class SpeedBallProbe : public engine::Behaviour {
public:
    // The cases write this field directly before each choice. ChangeSpeed only records its
    // argument and leaves the field alone, so a step never carries over into the next case.
    float speed = 0.8f;
    void ChangeSpeed(float value) { told.push_back(value); }
    // Registered under the same name as the float overload. The step is widened to float so that
    // one vector can hold both kinds of call: step 3 is stored as 3.0.
    void ChangeSpeedStep(int32_t step) { told.push_back(static_cast<float>(step)); }
    std::vector<float> told;
};

// Keeps the payload of each 10011 notification, but only if it is a float. A payload of another
// type adds nothing, so posted.size() counts float requests, not notifications.
class PostProbe : public bingotest::BusListener {
public:
    PostProbe() : BusListener({10011}) {}
    void OnNotify(const Notification& n) override {
        if (const float* value = n.m_data.TryAs<float>()) posted.push_back(*value);
    }
    std::vector<float> posted;
};

}  // namespace

// Gives the probe the names by which a field is read and a message delivered. Both ChangeSpeed
// overloads must stay listed, since the tests drive one choice that sends a speed and another that
// sends a step.
ENGINE_TYPE(SpeedBallProbe, "Tests.SpeedBallProbe") {
    type.Base<engine::Behaviour>()
        .Field("speed", &SpeedBallProbe::speed)
        .Method("ChangeSpeed", &SpeedBallProbe::ChangeSpeed)
        .Method("ChangeSpeed", &SpeedBallProbe::ChangeSpeedStep);
}

namespace {

// Builds the tree the controllers work in: PBController holds BallSet and GUI, and GUI holds
// UI_BoardUnder, the two meters and the mask. The pointers below are plain observers; TearDown
// destroys the objects explicitly.
class CreditAndPanel : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Port 0 lets the system pick a free port. It is set before the host is created, and the
        // model is then given whatever port the host bound.
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        root = engine::GameObject::Create("PBController");
        balls = Child(root, "BallSet")->AddComponent<SpeedBallProbe>();
        gui = Child(root, "GUI");
        under = Child(gui, "UI_BoardUnder");
        // Path makes missing parents and reuses those already there, so these entries share a
        // single Button_Info/Root.
        for (const char* path :
             {"Button_Info/Root/Volume/Value0", "Button_Info/Root/Volume/Value1", "Button_Info/Root/Volume/Value2",
              "Button_Info/Root/Speed/Value0", "Button_Info/Root/Speed/Value1", "Button_Info/Root/Speed/Value2",
              "Button_Info/Root/Help", "Help"})
            Path(path);
        Path("Button_Info/Root/Volume")->AddComponent<engine::SpriteRenderer>();
        // The main button starts without a texture, so a later match with a choice's texture can
        // only come from the choice having been applied.
        Face(Path("Button_Denom/Denom"), nullptr);
        // Buttons count from 1 and indices from 0: SubButton2 is index 1 and worth 25, SubButton4
        // is index 3 and worth 100.
        for (int k = 1; k <= 5; ++k) {
            const float value = std::array<float, 5>{10, 25, 50, 100, 200}[static_cast<size_t>(k - 1)];
            for (const char* root3 : {"Button_Denom/Root", "Button_Denom/Root2"}) {
                engine::GameObject* choice = Path(std::string(root3) + "/SubButton" + std::to_string(k));
                // Each choice gets a texture object of its own, so comparing pointers tells which
                // choice the main button shows.
                Face(choice, std::make_shared<engine::Texture2D>(4, 4));
                choice->AddComponent<SymbolPopupSubButtonForDenom>()->SetSetDenomValue(value);
            }
        }
        panel = under->AddComponent<ButtonController>();
        meters = gui->AddComponent<CreditController>();
        meters->credit = Child(gui, "Credit")->AddComponent<engine::Text>();
        meters->money = Child(gui, "Money")->AddComponent<engine::Text>();
        // The labels need a renderer with a material because the promotion colours are read back
        // from it.
        for (engine::Text* label : {meters->credit.Get(), meters->money.Get()}) Face(label->gameObject(), nullptr);
        Path("MaskScreenCollider", gui);
        panel->parent = gui->transform();
        // One frame runs after the tree is complete and the references are set, so each test
        // begins with components that have been through a frame.
        engine::Engine::Tick();
        engine::AudioListener::SetVolume(1.0f);
    }
    // The tree goes first, while the model and host still exist. The model is freed next, and only
    // then is the host it was connected to disconnected and destroyed.
    void TearDown() override {
        engine::Object::DestroyImmediate(root);
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        EngineFixture::TearDown();
    }
    // Makes a new object even when the parent already has a child of that name; Path is the helper
    // that looks first.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    // The object at the path below the panel (or `from`), made as needed.
    engine::GameObject* Path(const std::string& path, engine::GameObject* from = nullptr) {
        engine::GameObject* at = from ? from : under;
        size_t start = 0;
        while (start <= path.size()) {
            // find returns npos for the last segment, and min turns that into the path's length.
            // For "Help" the end is 4, start becomes 5, and the loop stops.
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            engine::Transform* found = at->transform()->Find(name);
            at = found ? found->gameObject() : Child(at, name);
            start = end + 1;
        }
        return at;
    }
    // The material is new for each object, so a tint or offset set on one button cannot show up on
    // another.
    static void Face(engine::GameObject* object, std::shared_ptr<engine::Texture2D> texture) {
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->SetMainTexture(std::move(texture));
        renderer->SetSharedMaterial(material);
    }
    static engine::Renderer* RendererOf(engine::GameObject* object) { return object->GetComponent<engine::Renderer>(); }
    engine::Color Tint(const std::string& path) { return RendererOf(Path(path))->material()->GetColor("_TintColor"); }
    // Path creates what it does not find, so a misspelt path here reports on a fresh object
    // instead of failing. Keep these strings equal to those in SetUp.
    bool Shown(const std::string& path) { return Path(path)->activeSelf(); }
    // Sends the same message for a main button and its sub-button that the pop-up tests rely on,
    // so the choice enters the controllers by name and not by a direct call.
    void Choose(ButtonMessage main, ButtonMessage sub) {
        under->SendMessage("ButtonClicked", engine::Any(PopupButtonMessageStruct(main, sub)));
    }

    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
    engine::GameObject *root = nullptr, *gui = nullptr, *under = nullptr;
    SpeedBallProbe* balls = nullptr;
    ButtonController* panel = nullptr;
    CreditController* meters = nullptr;
};

}  // namespace

TEST_F(CreditAndPanel, VolumeLadderStepsOnlyFromItsOwnRungs) {
    const struct {
        float from;
        ButtonMessage step;
        float to;
        // An empty name means the sprite has to stay as it was before the step.
        const char* sprite;
        bool mute;
    } cases[] = {
        {1.0f, ButtonMessage::Volume1, 0.5f, "Button_Sound", false},
        {0.5f, ButtonMessage::Volume1, 0.3f, "Button_Sound", false},
        {0.3f, ButtonMessage::Volume1, 0.0f, "Button_Sound_Mute", true},
        {0.6f, ButtonMessage::Volume1, 0.6f, "", false},  // off the ladder: unchanged
        {0.0f, ButtonMessage::Volume2, 0.3f, "Button_Sound", false},
        {0.3f, ButtonMessage::Volume2, 0.5f, "Button_Sound", false},
        {0.5f, ButtonMessage::Volume2, 1.0f, "Button_Sound", false},
    };
    for (const auto& c : cases) {
        engine::AudioListener::SetVolume(c.from);
        // The flag is static and outlives a case. Without the reset, the mute from the 0.3 to 0.0
        // step would still be set in the 0.6 case, which expects false.
        ButtonController::g_bIsMute = false;
        const std::string before = panel->VolumeSprite();
        Choose(ButtonMessage::Info, c.step);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.to) << c.from;
        // The 0.6 case begins with this static at 0.0 from the case before, so it must be brought
        // up to date even when no step is taken.
        EXPECT_FLOAT_EQ(ButtonController::g_fSoundVolue, c.to) << c.from;
        EXPECT_EQ(panel->VolumeSprite(), *c.sprite ? std::string(c.sprite) : before) << c.from;
        EXPECT_EQ(ButtonController::g_bIsMute, c.mute) << c.from;
    }
    // Up from silence shows the first bar; the icon follows the volume.
    engine::AudioListener::SetVolume(0);
    // Hidden first, so that the next check can pass only if the step itself shows the bar.
    Path("Button_Info/Root/Volume/Value0")->SetActive(false);
    Choose(ButtonMessage::Info, ButtonMessage::Volume2);
    EXPECT_TRUE(Shown("Button_Info/Root/Volume/Value0"));
    engine::AudioListener::SetVolume(0.5f);
    panel->SetVolumeIcon();
    EXPECT_TRUE(Shown("Button_Info/Root/Volume/Value1"));
    EXPECT_FALSE(Shown("Button_Info/Root/Volume/Value2"));
    // A toggle sets its volume outright.
    under->SendMessage("ToggleClicked",
                       engine::Any(std::make_shared<ToggleButtonMessageStruct>(0, ButtonMessage::Volume2)));
    // A step up from 0.5 would give 1.0, so 0.6 shows that a toggle does not go through the
    // ladder.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);
}

TEST_F(CreditAndPanel, BallSpeedStepsBetweenItsThreeSpeedsAndTheIconFollows) {
    // The speeds are 0.4, 0.8 and 1.5. An empty list marks an end of the range, where no message
    // may be sent at all.
    const struct {
        float speed;
        ButtonMessage sub;
        std::vector<float> told;
    } cases[] = {
        {0.8f, ButtonMessage::Speed1, {0.4f}}, {1.5f, ButtonMessage::Speed1, {0.8f}}, {0.4f, ButtonMessage::Speed1, {}},
        {0.4f, ButtonMessage::Speed2, {0.8f}}, {0.8f, ButtonMessage::Speed2, {1.5f}}, {1.5f, ButtonMessage::Speed2, {}},
    };
    for (const auto& c : cases) {
        balls->speed = c.speed;
        balls->told.clear();
        Choose(ButtonMessage::Info, c.sub);
        // Comparing the whole list also catches a speed that is sent twice.
        EXPECT_EQ(balls->told, c.told) << c.speed;
    }
    balls->speed = 1.5f;
    panel->SetSpeedIcon();
    EXPECT_TRUE(Shown("Button_Info/Root/Speed/Value2"));
    balls->speed = 0.4f;
    panel->SetSpeedIcon();
    EXPECT_TRUE(Shown("Button_Info/Root/Speed/Value0"));
    EXPECT_FALSE(Shown("Button_Info/Root/Speed/Value1"));
    // The speed pop-up sends its step.
    balls->told.clear();
    Choose(ButtonMessage::Speed1, ButtonMessage::SubButton3);
    // What arrives is the number of the step, 3, and not one of the three speeds.
    EXPECT_EQ(balls->told, std::vector<float>{3});
}

TEST_F(CreditAndPanel, ADenominationChoiceMarksItsButtonAndAsksOnlyForADifferentFactor) {
    // Must exist before the first choice, or the request that choice posts would go unrecorded.
    PostProbe posts;
    // The model starts at its minimum denomination, 100: any choice asks for the factor 1.0.
    Choose(ButtonMessage::Denom, ButtonMessage::SubButton2);
    EXPECT_EQ(meters->DenomIndex(), 1);  // the choice worth 25
    EXPECT_EQ(posts.posted, std::vector<float>{1.0f});
    EXPECT_TRUE(meters->bIsSendChangeDenomToServer());
    EXPECT_EQ(Tint("Button_Denom/Root/SubButton2"), engine::Color::white());
    EXPECT_NE(Tint("Button_Denom/Root/SubButton1"), engine::Color::white());
    // Root2 holds a second set of the same five choices; marking the button in Root must leave its
    // twin unmarked.
    EXPECT_NE(Tint("Button_Denom/Root2/SubButton2"), engine::Color::white());
    EXPECT_EQ(RendererOf(Path("Button_Denom/Denom"))->material()->mainTexture(),
              RendererOf(Path("Button_Denom/Root/SubButton2"))->sharedMaterial()->mainTexture());
    // Confirmed at 1.0: a further choice changes the index and asks nothing.
    MessageDictionary confirm;
    confirm.Set(10, engine::Any(int32_t{15}));
    confirm.Set(11, engine::Any(int32_t{0}));
    // The packet is handed straight to the model, so the confirmation is in effect on the next
    // line without waiting for the host's thread.
    model->ServerPacketIn(confirm);
    Choose(ButtonMessage::Denom, ButtonMessage::SubButton4);
    EXPECT_EQ(meters->DenomIndex(), 3);
    EXPECT_EQ(posts.posted.size(), 1u);
    // 1.0 is no preset: recovering from it, or a choice worth it, keeps the index and the factor.
    meters->RecoverData();
    meters->SetDenomForDenomValue(1.0f);
    meters->SetDenom(7);
    EXPECT_EQ(meters->DenomIndex(), 3);
    EXPECT_EQ(meters->GetDenom(), 1.0);
    EXPECT_EQ(posts.posted.size(), 1u);

    // Shown after a confirmation: the index's button, or with a single layout none.
    meters->SetCurrentDenom(4);
    EXPECT_EQ(Tint("Button_Denom/Root/SubButton5"), engine::Color::white());
    meters->SetCurrentDenom(9);  // outside the presets: refused
    EXPECT_EQ(meters->DenomIndex(), 4);
    // Only position 3 is set, which makes this a single layout. The same flag explains the index 3
    // expected at the end of the test.
    model->SettingDenomIndex({false, false, false, true, false, false, false});
    meters->SetCurrentDenom(2);
    for (int k = 1; k <= 5; ++k)
        EXPECT_NE(Tint("Button_Denom/Root/SubButton" + std::to_string(k)), engine::Color::white()) << k;
    // A single layout offers no choice at all.
    Choose(ButtonMessage::Denom, ButtonMessage::SubButton1);
    // SubButton1 would have given index 0; the 2 set just above has to survive.
    EXPECT_EQ(meters->DenomIndex(), 2);
    // The scene's unlock takes the smallest denomination, whatever it is given.
    meters->SetDenomOnly(6);
    EXPECT_EQ(meters->DenomIndex(), 3);
}

TEST_F(CreditAndPanel, RecoveryRestoresTheIndexAndLiftsTheMaskOnlyForAPlayingRound) {
    engine::GameObject* mask = Path("MaskScreenCollider", gui);
    meters->OpenMaskScreen();
    meters->RecoverData(RIZori::RecoverType::BonusGame);
    EXPECT_TRUE(mask->activeSelf());
    // 100 is the fourth choice, hence index 3. The index is restored even though the mask stays
    // up.
    EXPECT_EQ(meters->DenomIndex(), 3);  // the model's 100
    meters->RecoverData(RIZori::RecoverType::ExtraBall);
    EXPECT_FALSE(mask->activeSelf());
    // Raised again, since the mask is already down and the next check would otherwise prove
    // nothing about the default argument.
    meters->OpenMaskScreen();
    meters->RecoverData();
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(CreditAndPanel, CreditSumsStopAtSixtyFourBitsAndBadFiguresAreRefused) {
    meters->_credit = UINT64_MAX - 5;
    // Lands exactly on the largest value, which is still accepted. One more would wrap the
    // unsigned sum round to 0.
    meters->BuyIn(5);
    EXPECT_EQ(meters->_credit, UINT64_MAX);
    meters->BuyIn(1);  // past the top: refused, the credit stands
    EXPECT_EQ(meters->_credit, UINT64_MAX);
    EXPECT_EQ(meters->credit->text(), "18,446,744,073,709,551,615");
    meters->_win = 7;
    MessageDictionary record;
    // Stored unsigned, -3 would turn into an enormous win, so the earlier 7 must stand.
    record.Set(101, engine::Any(int32_t{-3}));
    meters->HU_Number(record);
    EXPECT_EQ(meters->_win, 7u);

    // Set-up figures, promotion colouring and the cash-out display.
    MessageDictionary setup;
    setup.Set(15, engine::Any(uint32_t{25}));
    meters->Initial(setup);
    EXPECT_EQ(meters->_denom, 25u);
    EXPECT_EQ(meters->_dollarSign, "");
    meters->ChangeCreditToPromotion();
    EXPECT_EQ(RendererOf(meters->credit->gameObject())->material()->color(),
              (engine::Color{238 / 255.0f, 174 / 255.0f, 238 / 255.0f, 1}));
    meters->ChangeCreditToNoPromotion();
    EXPECT_EQ(RendererOf(meters->money->gameObject())->material()->color(), engine::Color::white());
    // The credit still holds the 64-bit maximum here. Cashing out takes the figure from the model
    // again and raises the mask.
    meters->CashOut();
    EXPECT_EQ(meters->_credit, model->TotalCredit());
    EXPECT_EQ(meters->credit->text(), "0");
    EXPECT_TRUE(Path("MaskScreenCollider", gui)->activeSelf());
}

TEST_F(CreditAndPanel, OnlyTheHelpButtonsGreyHalfMovesWhenDimmed) {
    // SetUp makes both Help objects without a renderer, so each needs a face before an offset can
    // be read.
    Face(Path("Button_Info/Root/Help"), nullptr);
    Face(Path("Help"), nullptr);
    panel->DimButton({"Button_Info/Root/Help", "Help"});
    EXPECT_EQ(RendererOf(Path("Button_Info/Root/Help"))->material()->mainTextureOffset().x, 0.5f);
    // The outer Help keeps its offset, yet the next line expects it to count as dimmed: the state
    // is tracked apart from the look.
    EXPECT_EQ(RendererOf(Path("Help"))->sharedMaterial()->mainTextureOffset().x, 0.0f);
    EXPECT_TRUE(panel->IsDimmed("Help"));
    panel->UnDimButton({"Button_Info/Root/Help"});
    EXPECT_EQ(RendererOf(Path("Button_Info/Root/Help"))->material()->mainTextureOffset().x, 0.0f);
}
