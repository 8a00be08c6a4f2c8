// Each advert of the shipped advert book has its panel content, whose picture takes its material
// afresh as a bundle template's image does, and each side advert its icon, in every language the
// lobby speaks: a missing one is a failed lobby download, which logs the player out.
#include "app/lobby/AdvIconResource.h"
#include "app/lobby/AdvPanelContent.h"
#include "app/lobby/LobbyViewSupport.h"
#include "data/CSSettingsV3.h"
#include "data/bundles/BundleImageMaterial.h"
#include "data/models/LobbyData.h"
#include "data/tables/LanguageManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ShippedAdvertsTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CSSettingsV3::Reset();
        std::ifstream in(engine::Settings::ContentDir() / "bundles" / "table_adv" / "adv.json");
        std::ostringstream book;
        book << in.rdbuf();
        TableManager::AddTable(book.str(), true);
    }
    void TearDown() override {
        LanguageManager::ResetForTests();
        CSSettingsV3::Reset();
        EngineFixture::TearDown();
    }

    // The lobby bundle at `path` as the build packs it from its source folder.
    static std::shared_ptr<engine::AssetBundle> LobbyBundle(const std::string& path) {
        const std::filesystem::path folder = engine::Settings::ContentDir() / "bundles" / "lobby" / path;
        if (!std::filesystem::is_directory(folder)) return nullptr;
        return engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(folder).Build(), path);
    }
};

TEST_F(ShippedAdvertsTest, EveryAdvertComesInEveryLanguage) {
    const auto& adverts = CSSettingsV3::Adv()->AdvList()->Rows();
    ASSERT_FALSE(adverts.empty());
    int sideIcons = 0;
    for (int32_t value = 1; value <= 5; ++value) {
        LanguageManager::SetLanguageForTests(static_cast<LanguageType>(value));
        const std::string language = LobbyViewSupport::LanguageName();
        for (const auto& row : adverts) {
            const AdvIconSingleData record(row->Id, 0, row->AdDisplayType);
            SCOPED_TRACE(AdvIconResource::BundleName(record) + " in " + language);
            auto content = LobbyBundle("advcontent/" + AdvIconResource::BundleName(record) + "/" +
                                       LobbyViewSupport::LanguagePath());
            ASSERT_NE(content, nullptr);
            std::shared_ptr<engine::GameObject> panel = content->LoadAsset<engine::GameObject>(language);
            ASSERT_NE(panel, nullptr);
            EXPECT_NE(panel->GetComponent<AdvPanelContent>(), nullptr);
            // The advert picture takes its material's shader from the app, not from the bundle.
            EXPECT_NE(panel->GetComponent<BundleImageMaterial>(), nullptr);
            const std::shared_ptr<engine::Material> shipped = content->LoadAsset<engine::Material>("AdvPicture");
            ASSERT_NE(shipped, nullptr);
            ASSERT_NE(panel->GetComponent<engine::Image>(), nullptr);
            EXPECT_EQ(panel->GetComponent<engine::Image>()->material(), shipped);
            engine::GameObject* shown = engine::Object::Instantiate(*panel);
            const std::shared_ptr<engine::Material> used = shown->GetComponent<engine::Image>()->material();
            ASSERT_NE(used, nullptr);
            EXPECT_NE(used, shipped) << "the shown picture's material is made afresh";
            EXPECT_EQ(used->shader(), engine::Shader::Find("UI/Default"));
            engine::Object::DestroyImmediate(shown);
            if (row->AdDisplayType == 1) continue;  // a panel-only advert has no side icon
            ++sideIcons;
            auto side = LobbyBundle(AdvIconResource::Path(record));
            ASSERT_NE(side, nullptr);
            EXPECT_NE(side->LoadAsset<engine::Sprite>(language), nullptr);
        }
    }
    EXPECT_GT(sideIcons, 0);
}

}  // namespace
