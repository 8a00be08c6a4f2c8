/*
 * Takes a skin from a scrambled bundle on disk to the labels, images and effects in a scene, and
 * checks each stage. UISkinService holds the settings, UISkinSetterCmd fills it from a bundle
 * chosen by skin type and the ON_SKIN_SETUP notice tells components already in the scene to take
 * their entries. Components that wake later ask the shared service themselves. Lookups go by name
 * or id, so the helpers build materials, sprites and bundles whose names are what matters.
 */
#include "core/IListener.h"
#include "core/MessageListenerAttribute.h"
#include "data/bundles/BundleEncryptKeyCode.h"
#include "engine/assets/BundleWriter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Shadow.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/services/skin/UISkinEvent.h"
#include "slot/framework/services/skin/UISkinSetterCmd.h"
#include "slot/framework/services/skin/UISkin_RendererSetting_Image.h"
#include "slot/framework/services/skin/UISkin_TMP_Updater.h"
#include "slot/framework/services/skin/UISkin_TextSetting_Text.h"
#include "slot/framework/services/skin/UISkin_Texture_Updater.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <filesystem>
#include <fstream>

namespace SkinFixture {

// Counts the skin set-up notices.
struct SkinWatcher {
    int setups = 0;
    void OnSetup() { ++setups; }
};

}  // namespace SkinFixture

// Links the skin notice to OnSetup, so that registering the watcher's address with the bus is
// enough for it to be called.
ENGINE_TYPE(SkinFixture::SkinWatcher, "SkinFixture.SkinWatcher") {
    type.Method("OnSetup", &SkinFixture::SkinWatcher::OnSetup,
                {MessageListenerAttribute(Korvane::UISkinEvent::ON_SKIN_SETUP)});
}

namespace {

using namespace Korvane;
namespace fs = std::filesystem;

// The service finds a skin's material by name, so a bare material with a name set is all a lookup
// needs.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// Each call makes a new sprite with its own texture. Two sprites of the same name are therefore
// different objects, and comparing pointers tells the skin's sprite from the one it replaces.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), name);
}

// The skin bundle of skin `type` with its four settings assets, scrambled, in `folder`.
void WriteSkinBundle(const fs::path& folder, const std::string& type) {
    // The skin type goes into both the asset paths and the bundle name, so "blue" gives a file
    // called uiskin_slot_blue_optional.
    const std::string base = "Assets/CommonAssets/OptionalAssets/" + type + "/ScriptableObjects/";
    const std::string name = "uiskin_slot_" + type + "_optional";
    // Text, renderer and texture settings go in, and no font materials, which is why the command
    // test expects a warning about UISkin_TMP_MaterialAssetConfigSetter. The sprite list is empty,
    // so that test later supplies sprites of its own.
    std::vector<uint8_t> bytes =
        engine::BundleWriter(name)
            .AddAsset(base + "UISkin_TextSettingConfigSetter.asset", "Korvane.UISkin_TextSettingConfigSetter",
                      "text.json", std::string(R"({"settings": [{"tableKey": "Credit", "color": "#FF0000FF",
                                      "outlineSettings": [{"offset": [2, -2]}, {"offset": [1, 1], "color": "#00FF00FF"}]}]})"))
            .AddAsset(base + "UISkin_RendererSettingConfigSetter.asset", "Korvane.UISkin_RendererSettingConfigSetter",
                      "renderer.json", std::string(R"({"settings": [{"tableKey": "Bar", "color": "#0000FFFF"}]})"))
            .AddAsset(base + "UISkin_TextureAssetConfigSetter.asset", "Korvane.UISkin_TextureAssetConfigSetter",
                      "texture.json", std::string(R"({"sprites": []})"))
            .Build();
    // Works on the bytes in place, so it has to come after Build and before the file is written.
    BundleEncryptKeyCode::EncryptData(bytes);
    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before a test tries to load it.
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class UISkinServiceTest : public slottest::SlotSceneFixture {
protected:
    void TearDown() override {
        // Objects go before the fixture's own scene is taken down. The check skips those a test
        // has already destroyed.
        for (const engine::Ref<engine::GameObject>& object : made)
            if (object) engine::Object::DestroyImmediate(object.Get());
        SlotSceneFixture::TearDown();
    }
    // Records the object for TearDown. Children attached to it need no entry, as they are
    // destroyed with their parent.
    engine::GameObject* Make(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        made.emplace_back(object);
        return object;
    }
    // Weak: a test may destroy what it made.
    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(UISkinServiceTest, TheServiceKeepsCopiesAndAnswersOnlyFromTheCopiesItHas) {
    auto service = Shared<UISkinService>();
    auto texts = std::make_shared<UISkin_TextSettingConfigSetter>();
    texts->settings = {{"Credit", engine::Color(1, 0, 0, 1), {}, {}}};
    service->SetTextSettingConfig(texts);
    // Turns the entry green in the asset after it was handed over. The service must still answer
    // red, which shows that it reads its own copy.
    texts->settings[0].color = engine::Color(0, 1, 0, 1);
    EXPECT_TRUE(texts->textSettingDictionary.empty()) << "the loaded asset itself never changes";
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(service->GetTextSetting("Credit"));
    EXPECT_EQ(service->GetTextSetting("Credit")->color, engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(service->GetTextSetting("Bet"));
    EXPECT_FALSE(service->GetSprite("coin")) << "no texture copy: no sprite";
    EXPECT_FALSE(service->GetRendererSetting("Bar"));

    service->SetTextSettingConfig(nullptr);
    EXPECT_TRUE(log.Contains("[UISkinService] UISkin_TextSettingConfigSetter is null", engine::LogLevel::Warning));
    EXPECT_TRUE(service->GetTextSetting("Credit")) << "a missing asset keeps the previous copy";
}

TEST_F(UISkinServiceTest, LabelsOfOneFontAndMaterialShareOneDerivedSkinMaterial) {
    auto service = Shared<UISkinService>();
    std::shared_ptr<engine::Material> unused;
    // Without a font there is no atlas to derive a material for, so the request is refused and the
    // output stays unused.
    EXPECT_FALSE(service->GetTMPMaterial(nullptr, NamedMaterial("Gold"), unused));

    auto skinGold = NamedMaterial("Gold");
    // The outline width differs from the label material's 0.1, so the derived material shows which
    // side each property came from.
    skinGold->SetFloat("_OutlineWidth", 0.3f);
    skinGold->SetColor("_GlowColor", engine::Color(1, 1, 0, 1));
    auto setter = std::make_shared<UISkin_TMP_MaterialAssetConfigSetter>();
    // Gold stands second in the list, so taking the first entry instead of matching the name would
    // pick Silver.
    setter->skinMaterials = {NamedMaterial("Silver"), skinGold};
    service->SetTMPAssetConfig(setter);

    auto atlas = std::make_shared<engine::Texture2D>(8, 8);
    auto gold = NamedMaterial("Gold");
    gold->SetMainTexture(atlas);
    gold->SetFloat("_OutlineWidth", 0.1f);
    // The copy carries the atlas and the outline width along, and only the name is changed, as for
    // a material the engine has instanced.
    auto instance = std::make_shared<engine::Material>(*gold);
    instance->name = "Gold (Instance)";
    auto font = std::make_shared<engine::Font>("Latin", 24, 28);
    auto otherFont = std::make_shared<engine::Font>("Hans", 24, 28);

    engine::GameObject* root = Make("Bars");
    std::vector<engine::Text*> labels;
    // Four labels for four outcomes: Credit and Win share a font and a base name, Bet has the same
    // material on another font, and Plain has no counterpart in the skin.
    for (const auto& [name, material, labelFont] :
         {std::tuple{"Credit", gold, font}, std::tuple{"Win", instance, font}, std::tuple{"Bet", gold, otherFont},
          std::tuple{"Plain", NamedMaterial("Plain"), font}}) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform());
        auto* label = child->AddComponent<engine::Text>();
        label->SetFont(labelFont);
        label->SetMaterial(material);
        labels.push_back(label);
    }
    labels[1]->gameObject()->SetActive(false);
    // Added after the labels exist and one of them is inactive, then given a frame to start, so it
    // finds all four beneath it.
    root->AddComponent<UISkin_TMP_Updater>();
    engine::Engine::RunFrames(1);

    std::shared_ptr<engine::Material> derived = labels[0]->material();
    ASSERT_NE(derived, gold);
    // The number counts the materials derived: Credit makes the first, Win reuses it, and Bet on
    // the other font makes Gold2_UISkin.
    EXPECT_EQ(derived->name, "Gold1_UISkin");
    EXPECT_EQ(labels[1]->material(), derived) << "an instance copy matches its base name, inactive labels included";
    EXPECT_NE(labels[2]->material(), derived) << "another font atlas gets its own material";
    EXPECT_EQ(labels[2]->material()->name, "Gold2_UISkin");
    EXPECT_EQ(labels[3]->material()->name, "Plain") << "no skin material of that name: kept";
    // The derived material combines two sources: outline and glow come from the skin's Gold, while
    // the main texture stays the label's, since the glyphs are looked up in that atlas.
    EXPECT_EQ(derived->GetFloat("_OutlineWidth"), 0.3f);
    EXPECT_EQ(derived->GetColor("_GlowColor"), engine::Color(1, 1, 0, 1));
    EXPECT_EQ(derived->mainTexture(), atlas) << "the font atlas stays";
    EXPECT_EQ(gold->GetFloat("_OutlineWidth"), 0.1f) << "the label's own material is untouched";
}

TEST_F(UISkinServiceTest, TheSetterCommandLoadsTheNamedSkinAndComponentsTakeIt) {
    const fs::path root = engine::testing::FreshFolder("slotskin");
    WriteSkinBundle(root / "common", "blue");
    WriteSkinBundle(root, "escape");  // beside the folder, reachable only by a path
    auto agent = Shared<Slot::SlotAgentProxy>();
    ::LobbyToGameData& data = agent->LobbyToGameData();
    // data is a reference, so this writes into the shared agent itself. A copy would leave the
    // agent's path unset.
    data.commonSkinBundlePath = (root / "common").string();
    SkinFixture::SkinWatcher watcher;
    Shared<IListener>()->AddListener(&watcher);

    Slot::UISkinSetterCmd cmd;
    cmd.isLazy = true;
    cmd.Setup();
    // One command object serves all the runs, so each run sets its inputs and calls DoReset before
    // Execute.
    auto run = [&cmd](const std::string& type) {
        cmd.debugMode = true;
        cmd.skinType = type;
        cmd.DoReset();
        cmd.Execute(nullptr);
    };
    // A run with any of these names must leave no trace: no bundle in the list, no notice counted
    // and no text setting available. They come before "blue" because a skin loaded earlier would
    // already answer for Credit.
    for (const std::string type : {"none", "", "../escape", "..", "blue/../../escape"}) {
        SCOPED_TRACE(type);
        run(type);
        EXPECT_TRUE(cmd.optionalBundleService->bundles.empty()) << "no bundle is read";
        EXPECT_EQ(watcher.setups, 0);
        EXPECT_FALSE(cmd.uiSkinService->GetTextSetting("Credit"));
    }
    EXPECT_TRUE(
        log.Contains("[UISkinSetterCmd] Skin type is not a plain name: \"../escape\"", engine::LogLevel::Warning));

    // A texture updater already in the scene swaps its sprites when the skin comes.
    engine::GameObject* bar = Make("Bar");
    auto* image = bar->AddComponent<engine::Image>();
    image->SetSprite(NamedSprite("coin"));
    auto* updater = bar->AddComponent<UISkin_Texture_Updater>();
    // Lets the updater start before there is a skin, so the later change must come from the notice
    // and not from its start.
    engine::Engine::RunFrames(1);

    run("blue");
    EXPECT_EQ(watcher.setups, 1);
    EXPECT_EQ(cmd.optionalBundleService->loadedBundleName, std::vector<std::string>{"uiskin_slot_blue_optional"});
    EXPECT_TRUE(log.Contains("[UISkinService] UISkin_TMP_MaterialAssetConfigSetter is null", engine::LogLevel::Warning))
        << "the skin has no font materials";
    EXPECT_TRUE(cmd.isJobComplete()) << "lazy: the state does not wait for it";

    auto skinSprites = std::make_shared<UISkin_TextureAssetConfigSetter>();
    // Shares the name "coin" with the image's sprite but is another object, so the pointer check
    // after the notice proves the swap.
    skinSprites->sprites = {NamedSprite("coin")};
    cmd.uiSkinService->SetTextureSettingConfig(skinSprites);
    EXPECT_TRUE(Shared<IListener>()->Broadcast(UISkinEvent::ON_SKIN_SETUP));
    EXPECT_EQ(image->sprite(), skinSprites->sprites[0]);
    // With updateImage off, SetUpData has to leave the fresh "coin" in place although the service
    // has a sprite of that name.
    updater->updateImage = false;
    image->SetSprite(NamedSprite("coin"));
    updater->SetUpData();
    EXPECT_NE(image->sprite(), skinSprites->sprites[0]);

    // Setting components made after the skin take their entries.
    engine::GameObject* credit = Make("Credit");
    // Inactive while it is put together, so that the id is set before the skin component wakes and
    // looks up its entry.
    credit->SetActive(false);
    auto* label = credit->AddComponent<engine::Text>();
    // The shadow and the outline already present must both give way to the entry's own two
    // outlines.
    credit->AddComponent<engine::Shadow>();
    credit->AddComponent<engine::Outline>();
    auto* textSkin = credit->AddComponent<UISkin_TextSetting_Text>();
    textSkin->id = "Credit";
    credit->SetActive(true);
    EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(cmd.uiSkinService->GetTextSetting("Credit"));
    // A second application of the same entry. If outlines were added without removing the earlier
    // ones, four would be found below instead of two.
    textSkin->UpdateSetting(*cmd.uiSkinService->GetTextSetting("Credit"));
    std::vector<engine::Outline*> outlines;
    size_t shadows = 0;
    for (engine::Shadow* effect : credit->GetComponents<engine::Shadow>()) {
        // Outline derives from Shadow, so asking for Shadow returns both kinds and the cast
        // separates them.
        if (auto* outline = dynamic_cast<engine::Outline*>(effect))
            outlines.push_back(outline);
        else
            ++shadows;
    }
    ASSERT_EQ(outlines.size(), 2u) << "exactly the entry's outlines after repeated application";
    EXPECT_EQ(shadows, 0u);
    // Second outline of the entry, colour #00FF00FF. With the offset (2, -2) on the first one,
    // this also shows that the entry's order is kept.
    EXPECT_EQ(outlines[1]->effectColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(outlines[0]->effectDistance(), engine::Vector2(2, -2));

    engine::GameObject* barImage = Make("BarImage");
    barImage->SetActive(false);
    auto* tinted = barImage->AddComponent<engine::Image>();
    // The id is again set while the object is inactive. The "Bar" entry's #0000FFFF then arrives
    // as opaque blue.
    barImage->AddComponent<UISkin_RendererSetting_Image>()->id = "Bar";
    barImage->SetActive(true);
    EXPECT_EQ(tinted->color(), engine::Color(0, 0, 1, 1));

    // The watcher is a local whose address the bus holds, so it has to be removed before the test
    // returns.
    Shared<IListener>()->RemoveListener(&watcher);
}

}  // namespace
