/*
 * Checks how texts, fonts and sprites follow the lobby's language. One service holds tables per
 * language; labels take their text from it by id when they are enabled and again when a change
 * arrives through the bridge, and the service can also fill tagged string fields of an object. A
 * separate command reads such tables from a CSV file into lists by language. Order matters: a
 * service has to be up before a label is enabled, and the bridge's current language outlives a
 * test, so the fixture puts it back.
 */
#include "app/bridge/GameBridge.h"
#include "engine/assets/SceneFile.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/services/language/CommonLanguageCmd.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/services/language/MultiLangLabel.h"
#include "slot/framework/services/language/MultiLangLabel_TMP_UGUI.h"
#include "slot/framework/services/language/MultiLangLabel_UGUI.h"
#include "slot/framework/services/language/MultiLangTexture_Image.h"
#include "slot/framework/services/language/SlotCommonLanguageCmd.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <fstream>

namespace LanguageFixture {

// A caption a feature view fills from the language tables.
struct Captions {
    std::string title;
    std::string untagged = "kept";
    // Carries the same tag as title, so that its type alone keeps Inject from writing to it.
    int32_t count = 7;
};

// A language table command with its own host data.
struct FileLanguageCmd : Korvane::CommonLanguageCmd {
    ::LobbyToGameData data;
    ::LobbyToGameData& GetLobbyToGameData() override { return data; }
    std::string GameType() const override { return "Slot"; }
};

}  // namespace LanguageFixture

ENGINE_TYPE(LanguageFixture::Captions, "LanguageFixture.Captions") {
    using LanguageFixture::Captions;
    type.Field("title", &Captions::title, {{Korvane::LanguageAttribute, "TITLE"}})
        .Field("untagged", &Captions::untagged)
        .Field("count", &Captions::count, {{Korvane::LanguageAttribute, "TITLE"}});
}
ENGINE_TYPE(LanguageFixture::FileLanguageCmd, "LanguageFixture.FileLanguageCmd") {
    type.Base<Korvane::CommonLanguageCmd>();
}

namespace {

using Korvane::LanguageService;
using Korvane::LanguageSetting;

std::shared_ptr<Korvane::LanguageTable> Table(std::vector<LanguageSetting> settings) {
    auto table = std::make_shared<Korvane::LanguageTable>();
    table->languageSettings = std::move(settings);
    return table;
}

class LanguageServiceTest : public slottest::SlotSceneFixture {
protected:
    void TearDown() override {
        // Weak references tell what is left: the second service's object, for one, is already gone
        // by then.
        for (const engine::Ref<engine::GameObject>& object : made)
            if (object) engine::Object::DestroyImmediate(object.Get());
        // The bridge is a singleton, so a language set by one test would otherwise reach the next.
        GameBridge::Instance()->CurrentLanguageType = 1;
        SlotSceneFixture::TearDown();
    }

    // Inactive by default, so that components can be given their fields before they are enabled.
    engine::GameObject* Make(const std::string& name, bool active = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        made.emplace_back(object);
        return object;
    }
    // ENG in two tables (the second repeats a key), SPA in one; TCH has none.
    LanguageService* MakeService() {
        engine::GameObject* object = Make("Language");
        auto* service = object->AddComponent<LanguageService>();
        // The texts of RICH hold a backslash and an n as two characters, not a line break, which
        // leaves the unescaping to the code under test.
        service->languageTables = {
            {::LanguageType::ENG,
             {Table({{"TITLE", "Big Win"}, {"ONLY_ENG", "english"}, {"RICH", "one\\ntwo<br>three"}}),
              Table({{"TITLE", "shadowed"}})}},
            {::LanguageType::SPA, {Table({{"TITLE", "Gran Premio"}, {"RICH", "uno\\ndos"}})}},
        };
        object->SetActive(true);
        return service;
    }
    // Adds the Text before the label component, which drives the Text of its own object. The id is
    // set while the object is inactive, because enabling is when the label asks the service for
    // its text.
    template <class L>
    L* MakeLabel(const std::string& id, bool active = true) {
        engine::GameObject* object = Make("Label_" + id);
        object->AddComponent<engine::Text>();
        auto* label = object->AddComponent<L>();
        label->id = id;
        object->SetActive(active);
        return label;
    }
    static void ChangeLanguage(::LanguageType type) {
        GameBridge::Instance()->OnLanguageChange(static_cast<int32_t>(type));
    }

    // Weak: a test may destroy what it made.
    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(LanguageServiceTest, LabelsRelabelWhenTheLobbysLanguageChanges) {
    LanguageService* service = MakeService();
    ASSERT_EQ(LanguageService::Instance(), service);
    auto* title = MakeLabel<Korvane::MultiLangLabel_TMP_UGUI>("TITLE");
    auto* missing = MakeLabel<Korvane::MultiLangLabel_TMP_UGUI>("ONLY_ENG");
    // Stays inactive over the first change, to show that the text is fetched on enabling and not
    // just on the event.
    auto* later = MakeLabel<Korvane::MultiLangLabel_TMP_UGUI>("TITLE", false);
    EXPECT_EQ(title->label->text(), "Big Win") << "the first table's text wins";
    EXPECT_EQ(missing->label->text(), "english");

    ChangeLanguage(::LanguageType::SPA);
    EXPECT_EQ(title->label->text(), "Gran Premio");
    EXPECT_EQ(missing->label->text(), "") << "no other language stands in";
    later->gameObject()->SetActive(true);
    EXPECT_EQ(later->label->text(), "Gran Premio") << "a label enabled after the change shows the new language";

    // TCH has no table. The disabled label misses the change and keeps its Spanish text until it
    // is enabled again; the enabled one goes empty at once.
    title->gameObject()->SetActive(false);
    ChangeLanguage(::LanguageType::TCH);
    EXPECT_EQ(title->label->text(), "Gran Premio") << "a disabled label is deaf";
    EXPECT_EQ(later->label->text(), "");
    title->gameObject()->SetActive(true);
    EXPECT_EQ(title->label->text(), "");
    EXPECT_EQ(service->GetContent("TITLE", false), "");
}

TEST_F(LanguageServiceTest, FontChoicesFollowTheLanguageAndMissingOnesAreReported) {
    MakeService();
    auto english = std::make_shared<engine::Font>();
    english->name = "Latin";
    auto englishMaterial = std::make_shared<engine::Material>();
    auto spanishMaterial = std::make_shared<engine::Material>();
    auto* label = MakeLabel<Korvane::MultiLangLabel_TMP_UGUI>("TITLE", false);
    // Two entries for SPA with different materials show which one is taken; the second stands
    // after ENG, so the whole list has to be searched.
    label->StringDatas = {{::LanguageType::SPA, nullptr, englishMaterial},
                          {::LanguageType::ENG, english, englishMaterial},
                          {::LanguageType::SPA, english, spanishMaterial}};
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->label->material(), englishMaterial);
    ChangeLanguage(::LanguageType::SPA);
    EXPECT_EQ(label->label->material(), spanishMaterial) << "the last entry of the language wins";

    label->StringDatas = {{::LanguageType::SPA, english, spanishMaterial}};
    ChangeLanguage(::LanguageType::POR);
    EXPECT_TRUE(log.Contains("[MultiLangLabel]:Language:POR is NULL!!!", engine::LogLevel::Error));
    EXPECT_EQ(label->label->material(), spanishMaterial) << "keeps its font";
    label->StringDatas.clear();
    ChangeLanguage(::LanguageType::ENG);
    EXPECT_TRUE(log.Contains("[MultiLangLabel]:StringDatas not assign!!", engine::LogLevel::Error));
    EXPECT_EQ(label->label->text(), "Big Win") << "the text is set all the same";

    auto* plain = MakeLabel<Korvane::MultiLangLabel_UGUI>("RICH");
    // Without rich text the label turns both the escaped n and the br tag into line breaks.
    EXPECT_EQ(plain->label->text(), "one\ntwo\nthree");
    plain->useRichText = true;
    ChangeLanguage(::LanguageType::SPA);
    EXPECT_EQ(plain->label->text(), "uno\ndos");
}

// A scene sets a label's per-language fonts and a picture's per-language sprites by name.
TEST_F(LanguageServiceTest, AScenesLabelsAndPicturesLoadWithTheirPerLanguageEntries) {
    // Languages are written by their enum names. Both objects are inactive, so the components are
    // loaded without being enabled and no service is needed.
    const engine::SceneFile scene = engine::SceneFile::ParseScene(R"({"objects": [{"name": "Caption",
        "active": false, "components": [{"type": "engine.Text"}, {"type": "Korvane.MultiLangLabel_UGUI", "fields": {
            "id": "TITLE", "StringDatas": [{"LanguageType": "SPA", "fontAsset": null, "fontMaterial": null},
                                           {"LanguageType": "ENG"}]}}]},
        {"name": "Logo", "active": false, "components": [{"type": "engine.Image"},
            {"type": "Korvane.MultiLangTexture_Image", "fields": {"SpriteDatas": [{"LanguageType": "POR", "sprite": null}]}}]}]})",
                                                                  "resources/scenes/Captions.scene.json");
    const std::vector<engine::GameObject*> roots = scene.Build();
    ASSERT_EQ(roots.size(), 2u);
    const auto* label = roots[0]->GetComponent<Korvane::MultiLangLabel_UGUI>();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->StringDatas.size(), 2u);
    EXPECT_EQ(label->StringDatas[0].LanguageType, ::LanguageType::SPA);
    EXPECT_EQ(label->StringDatas[1].LanguageType, ::LanguageType::ENG);
    const auto* picture = roots[1]->GetComponent<Korvane::MultiLangTexture_Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->SpriteDatas.size(), 1u);
    EXPECT_EQ(picture->SpriteDatas[0].LanguageType, ::LanguageType::POR);
}

TEST_F(LanguageServiceTest, OnlyTheFirstServiceServesAndComponentsWithoutOneTurnThemselvesOff) {
    // Enabled with no service around: it switches itself off and never takes hold of its Text.
    auto* orphan = MakeLabel<Korvane::MultiLangLabel_TMP_UGUI>("TITLE");
    EXPECT_FALSE(orphan->enabled());
    EXPECT_FALSE(orphan->label) << "it drives nothing";

    LanguageService* first = MakeService();
    engine::GameObject* second = Make("SecondLanguage", true);
    second->AddComponent<LanguageService>();
    const engine::Ref<engine::GameObject> secondRef(second);
    // The removal shows after a frame has run, hence the weak reference to look through.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(secondRef) << "a second service removes its object";
    EXPECT_EQ(LanguageService::Instance(), first);
    auto* label = MakeLabel<Korvane::MultiLangLabel_TMP_UGUI>("TITLE");
    ChangeLanguage(::LanguageType::SPA);
    EXPECT_EQ(label->label->text(), "Gran Premio");
}

TEST_F(LanguageServiceTest, ContentIsUnescapedForRichTextAndInjectedIntoTaggedStringFields) {
    LanguageService* service = MakeService();
    EXPECT_EQ(service->GetContent("RICH", false), "one\\ntwo<br>three");
    // Passing true decodes the backslash escapes but leaves the br tag as it is; turning that into
    // a line break was the label's work.
    EXPECT_EQ(service->GetContent("RICH", true), "one\ntwo<br>three");
    EXPECT_EQ(Korvane::UnescapeText(R"(a\tb\\c\"d\u00e9\x41\q\u12)"),
              "a\tb\\c\"d\xC3\xA9"
              "Aqu12");
    EXPECT_EQ(service->GetContent("NOPE", true), "");

    LanguageFixture::Captions captions;
    service->Inject(&captions);
    EXPECT_EQ(captions.title, "Big Win");
    EXPECT_EQ(captions.untagged, "kept");
    EXPECT_EQ(captions.count, 7) << "only string fields take a text";
}

TEST_F(LanguageServiceTest, TheLanguageTableFileIsReadByColumnAndBadFilesAreReported) {
    // The first text covers a blank line, a short row and a long one: B has no SPA value and so is
    // absent there rather than empty, and C's third value has no column and is dropped. The second
    // starts its header with Id instead of Key, which makes the whole text a data error.
    struct Case {
        std::string text;
        std::vector<std::string> columns;
        std::vector<std::string> eng;  // "id=text" of the ENG column
        std::vector<std::string> spa;
        bool dataError;
    } cases[] = {
        {"Key,ENG,SPA\r\nA,x,y\r\n\r\nB,only\r\nC,1,2,3\r\n",
         {"ENG", "SPA"},
         {"A=x", "B=only", "C=1"},
         {"A=y", "C=2"},
         false},
        {"Id,ENG\r\nA,x\r\n", {}, {}, {}, true},
    };
    auto dump = [](const std::vector<LanguageSetting>& list) {
        std::vector<std::string> out;
        for (const auto& s : list) out.push_back(s.id + "=" + s.content);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A warning left from an earlier case would otherwise count for this one.
        log.Clear();
        LanguageFixture::FileLanguageCmd cmd;
        cmd.Setup();
        cmd.ParseLanguageTable(c.text);
        EXPECT_EQ(cmd.languageKeyList, c.columns);
        EXPECT_EQ(log.Contains("Data Error?", engine::LogLevel::Warning), c.dataError);
        if (c.dataError) {
            EXPECT_TRUE(cmd.multiLangDictionary.empty());
            continue;
        }
        EXPECT_EQ(dump(cmd.multiLangDictionary["ENG"]), c.eng);
        EXPECT_EQ(dump(cmd.multiLangDictionary["SPA"]), c.spa);
    }

    // Through Execute: no folder, a folder without the file, then the file.
    LanguageFixture::FileLanguageCmd cmd;
    cmd.Setup();
    cmd.debug = true;
    cmd.currentLanguage = "SPA";
    // Resets the job before each run, so that completion speaks of this run and not of the last.
    cmd.DoReset();
    cmd.Execute(nullptr);
    // With the path or the file missing the job still completes, so a flow waiting on it can go
    // on.
    EXPECT_TRUE(cmd.isJobComplete());
    EXPECT_EQ(cmd.data.language, "SPA");
    EXPECT_TRUE(log.Contains("Path Not Setup"));

    const std::filesystem::path folder = engine::testing::FreshFolder("slotlanguage");
    cmd.data.commonAssetPath = folder.string();
    cmd.DoReset();
    cmd.Execute(nullptr);
    EXPECT_TRUE(cmd.isJobComplete());
    EXPECT_TRUE(
        log.Contains("File Not Found : " + folder.string() + "/Slot/LanguageTable.csv", engine::LogLevel::Warning));

    std::filesystem::create_directories(folder / "Slot");
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // Execute reads it.
    std::ofstream(folder / "Slot" / "LanguageTable.csv") << "Key,ENG\r\nWIN,Win\r\n";
    cmd.DoReset();
    cmd.Execute(nullptr);
    EXPECT_EQ(dump(cmd.multiLangDictionary["ENG"]), std::vector<std::string>{"WIN=Win"});
    EXPECT_EQ(Korvane::Slot::SlotCommonLanguageCmd().GameType(), "Slot");
}

}  // namespace
