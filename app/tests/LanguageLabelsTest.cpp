/*
 * Exercises what the lobby does when the language changes: labels and pictures refresh on the
 * ChangeLanguage event, and the controller rewrites its buttons through a shell hook. It also
 * covers the placeholder expansion of the language model and how three singletons behave when
 * their registry is reset. The fixture starts in English with the string tables loaded. Its two
 * helpers carry most tests: one builds a label that is fully set up before it is enabled, the
 * other stores a language and then announces it.
 */
#include "app/LanguageButton.h"
#include "app/LanguageController.h"
#include "app/LanguageModel.h"
#include "app/MultiLangLabel_UGUI.h"
#include "app/MultiLangTexture_Image.h"
#include "core/EventManager.h"
#include "core/singleton/ResettableContainer.h"
#include "data/LobbyShellHooks.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/SystemString.h"
#include "engine/assets/SceneFile.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Pellarine::Lobby;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

class LanguageLabelsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventManager::ExInitialize();
        SystemString::Init();
        LanguageManager::SetLanguageForTests(LanguageType::ENG);
        LanguageController::BindHooks();
    }
    // Language, string book, hooks and the controller's statics outlive a test, so each is put
    // back by hand. SetUp does not restore CurrentType: left at SPA, it would make a later change
    // to SPA look like no change, and the controller would skip its relabelling.
    void TearDown() override {
        LanguageManager::ResetForTests();
        SystemString::ResetForTests();
        LobbyShellHooks::Instance() = {};
        LanguageController::GetStringDelegate = nullptr;
        LanguageController::CurrentType = LanguageType::ENG;
        EngineFixture::TearDown();
    }
    // Stores the language before dispatching, so a handler that asks LanguageManager during the
    // event already finds the new value. The event carries the same language as an int32_t.
    static void ChangeTo(LanguageType type) {
        LanguageManager::SetLanguageForTests(type);
        EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::ChangeLanguage,
                                                     engine::ObjectArray{engine::Any(static_cast<int32_t>(type))});
    }
    // The object stays inactive while the components are added and the table and id are set.
    // Enabling refreshes the label, so on an active object that first refresh would run with
    // default fields and show the wrong text.
    static MultiLangLabel_UGUI* Label(TableType table, int32_t id) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(false);
        object->AddComponent<engine::Text>();
        auto* label = object->AddComponent<MultiLangLabel_UGUI>();
        label->TableType = table;
        label->id = id;
        object->SetActive(true);
        return label;
    }
};

// Counts its refreshes and lets the test run the enable hook by hand.
class CountingLabel : public MultiLangLabel_UGUI {
public:
    int refreshes = 0;
    using MultiLangLabel_UGUI::OnEnable;
    // Counts and then passes the event on, so the label still refreshes as its base class does.
    void OnLanguageChange(const Common::Event::EventParam& obj) override {
        ++refreshes;
        MultiLangLabel_UGUI::OnLanguageChange(obj);
    }
};

// The middle part is the key one: the change to SPA happens while the label is disabled, so it
// keeps the Chinese text, and only enabling it again brings it up to the current language.
TEST_F(LanguageLabelsTest, LabelsShowTheirStringAndFollowTheLanguageOnlyWhileEnabled) {
    MultiLangLabel_UGUI* ok = Label(TableType::SystemString, 1);
    EXPECT_EQ(ok->label->text(), "OK");
    ChangeTo(LanguageType::TCH);
    EXPECT_EQ(ok->label->text(), "確定");

    ok->gameObject()->SetActive(false);
    ChangeTo(LanguageType::SPA);
    EXPECT_EQ(ok->label->text(), "確定");
    ok->gameObject()->SetActive(true);  // refreshed on enable
    EXPECT_EQ(ok->label->text(), "Aceptar");

    // Another table type, and a book that is not loaded, read as empty texts.
    EXPECT_EQ(Label(static_cast<TableType>(5), 1)->label->text(), "");
    EXPECT_EQ(Label(TableType::CSSettingsV3, 1)->label->text(), "");
}

TEST_F(LanguageLabelsTest, EnablingALabelTwiceRegistersItOnce) {
    engine::GameObject* object = engine::GameObject::Create("Label");
    object->AddComponent<engine::Text>();
    auto* label = object->AddComponent<CountingLabel>();
    label->OnEnable();
    // Adding the component to an active object already ran the enable hook, so the call by hand
    // was the second run. Clearing the count drops the refreshes those runs made; the one change
    // below then counts 1, where a double registration would count 2.
    label->refreshes = 0;
    ChangeTo(LanguageType::POR);
    EXPECT_EQ(label->refreshes, 1);
}

// TCH is listed twice to show which entry wins. The picture starts on "eng", stays there for SPA,
// which has no entry, and moves to "tch-2" rather than "tch" for TCH.
TEST_F(LanguageLabelsTest, PicturesFallBackToEnglishAndTheLastEntryOfALanguageWins) {
    auto sprite = [](const char* name) {
        auto made = std::make_shared<engine::Sprite>();
        made->name = name;
        return made;
    };
    engine::GameObject* object = engine::GameObject::Create("Picture");
    object->SetActive(false);
    object->AddComponent<engine::Image>();
    auto* picture = object->AddComponent<MultiLangTexture_Image>();
    picture->SpriteDatas = {
        {LanguageType::TCH, sprite("tch")}, {LanguageType::ENG, sprite("eng")}, {LanguageType::TCH, sprite("tch-2")}};
    object->SetActive(true);
    EXPECT_EQ(picture->Image->sprite()->name, "eng");
    ChangeTo(LanguageType::SPA);
    EXPECT_EQ(picture->Image->sprite()->name, "eng");
    ChangeTo(LanguageType::TCH);
    EXPECT_EQ(picture->Image->sprite()->name, "tch-2");

    // Without an English picture a language of its own is required; else the picture stays.
    picture->SpriteDatas = {{LanguageType::TCH, sprite("only")}};
    // The list now holds TCH alone, so POR finds neither its own entry nor an English one.
    // GetSpriteData returns an empty optional and the image keeps the sprite of the previous
    // change.
    ChangeTo(LanguageType::POR);
    EXPECT_EQ(picture->Image->sprite()->name, "tch-2");
    EXPECT_FALSE(picture->GetSpriteData(LanguageType::POR).has_value());
}

TEST_F(LanguageLabelsTest, TheControllerRelabelsOnlyWhenTheLanguageDiffers) {
    // Echoes the requested id, so the label's text reveals which string was asked for: "ui-55"
    // below means id 55.
    LobbyShellHooks::Instance().setGetStringDelegate([](int32_t id) { return "ui-" + std::to_string(id); });
    engine::GameObject* labelObject = engine::GameObject::Create("Label");
    auto* text = labelObject->AddComponent<engine::Text>();
    text->SetText("made with");
    labelObject->AddComponent<LanguageButton>()->LanguageMessage =
        LanguageController::LanguageMessage::Quenmoor_ShowWin;
    engine::GameObject* controllerObject = engine::GameObject::Create("Controller");
    // Kept inactive until the button list is filled, so that the controller's start-up code sees
    // the label it has to manage.
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<LanguageController>();
    controller->LanguageButtonNGUI = {labelObject};
    controllerObject->SetActive(true);
    EXPECT_EQ(text->text(), "made with");  // created under ENG

    // TCH differs from the current ENG, so this call relabels the button and updates the stored
    // type, which the next two checks read.
    LobbyShellHooks::Instance().languageControllerOnChange(static_cast<int32_t>(LanguageType::TCH));
    EXPECT_EQ(text->text(), "ui-55");
    EXPECT_EQ(LanguageController::GetLanguageType(), LanguageType::TCH);
    // Pins the number behind this message, so inserting or removing an entry ahead of it in the
    // enum shows up here.
    EXPECT_EQ(static_cast<int32_t>(LanguageController::LanguageMessage::Mirazel_Credit), 60);

    // Destroyed at once rather than at the end of the frame, because the hook is called again
    // right away. SPA differs from TCH, so a controller that was still listening would overwrite
    // "after".
    engine::Object::DestroyImmediate(controllerObject);
    text->SetText("after");
    LobbyShellHooks::Instance().languageControllerOnChange(static_cast<int32_t>(LanguageType::SPA));
    EXPECT_EQ(text->text(), "after");
}

// A scene sets a picture's per-language entries and a language button's message by name.
TEST_F(LanguageLabelsTest, AScenesPicturesAndLanguageButtonsLoadWithTheirLanguageFields) {
    // The first entry has a null sprite and the second has none, yet both must come through as
    // entries. The languages and the button's message are written by enum name, not by number.
    const engine::SceneFile scene = engine::SceneFile::ParseScene(R"({"objects": [
        {"name": "Picture", "active": false, "components": [{"type": "engine.Image"},
            {"type": "Pellarine.Lobby.MultiLangTexture_Image", "fields": {"SpriteDatas": [
                {"LanguageType": "TCH", "sprite": null}, {"LanguageType": "ENG"}]}}]},
        {"name": "Label", "components": [{"type": "engine.Text"},
            {"type": "LanguageButton", "fields": {"LanguageMessage": "Quenmoor_ShowWin"}}]}]})",
                                                                  "resources/scenes/Languages.scene.json");
    const std::vector<engine::GameObject*> roots = scene.Build();
    ASSERT_EQ(roots.size(), 2u);
    const auto* picture = roots[0]->GetComponent<MultiLangTexture_Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->SpriteDatas.size(), 2u);
    EXPECT_EQ(picture->SpriteDatas[0].LanguageType, LanguageType::TCH);
    EXPECT_EQ(picture->SpriteDatas[1].LanguageType, LanguageType::ENG);
    const auto* button = roots[1]->GetComponent<LanguageButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->LanguageMessage, LanguageController::LanguageMessage::Quenmoor_ShowWin);
}

// The parser registered second for "{a}" is ignored: the first one stays. In the first check "{a}"
// gives A, "{b}" takes value 0 of the array, which is B, and "{c}" has no parser and is kept,
// hence "A-B-{c}". A brace pair with a line break inside is kept too.
TEST(LanguageModelTest, RegisteredPlaceholdersAreExpandedAndOthersKept) {
    LanguageModel model;
    model.AddSpecialParser("{a}", [](const engine::ObjectArray&) { return std::string("A"); });
    model.AddSpecialParser("{b}", [](const engine::ObjectArray& values) { return values.at(0).As<std::string>(); });
    model.AddSpecialParser("{a}", [](const engine::ObjectArray&) { return std::string("second"); });
    EXPECT_EQ(model.GetString("{a}-{b}-{c}", {engine::Any(std::string("B"))}), "A-B-{c}");
    EXPECT_EQ(model.GetString("{a}{a} {x\n} plain", {}), "AA {x\n} plain");
    EXPECT_EQ(model.GetString("no braces", {}), "no braces");
}

// The language model is the resettable kind of singleton, the panel manager the locked kind and
// the lobby web service the scene kind: a reset of the registry forgets the language model's
// parsers with it and destroys the web service's object, while the panel manager stays.
class SingletonKindsTest : public enginetest::EngineFixture {};

TEST_F(SingletonKindsTest, TheLobbysSingletonsAreOfTheirKinds) {
    LanguageModel& model = *LanguageModel::Instance();
    model.AddSpecialParser("{a}", [](const engine::ObjectArray&) { return std::string("A"); });
    EXPECT_TRUE(ResettableContainer::Contains(&model));
    Pellarine::Lobby::WebService& service = Pellarine::Lobby::WebService::Instance();
    EXPECT_EQ(service.gameObject()->name(), "Pellarine.Lobby.WebService");
    EXPECT_TRUE(ResettableContainer::Contains(&service));
    PanelManager* panels = &PanelManager::Instance();

    ResettableContainer::Reset();
    EXPECT_FALSE(ResettableContainer::Contains(&service));
    EXPECT_FALSE(Pellarine::Lobby::WebService::HasInstance());
    // Asked for again through Instance(), because the reference taken above belongs to the model
    // from before the reset. The new model has no parser for "{a}" and returns the text unchanged.
    EXPECT_EQ(LanguageModel::Instance()->GetString("{a}", {}), "{a}");
    EXPECT_EQ(&PanelManager::Instance(), panels);
    engine::Engine::RunFrames(1);  // the reset service's object goes at the end of its frame
    EXPECT_TRUE(ResettableContainer::Contains(&Pellarine::Lobby::WebService::Instance()));
    // The check above created and registered a new web service. This reset and the frame after it
    // remove that service's object before the test ends.
    ResettableContainer::Reset();
    engine::Engine::RunFrames(1);
}

}  // namespace
