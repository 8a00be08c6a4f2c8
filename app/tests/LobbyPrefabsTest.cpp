#include "app/GameContainer.h"
#include "app/GameHelpController.h"
#include "app/HelpPanel.h"
#include "app/LoadProgressObj.h"
#include "app/LoadingPage.h"
#include "app/tests/LobbyLayoutChecks.h"
#include "core/singleton/DontDestroy.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "ui/core/PanelManager.h"
#include "ui/core/ResourcePrefabs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

class LobbyPrefabsTest : public enginetest::EngineFixture {
protected:
    // The app root's template as shipped, and its component T on the child at `path`.
    template <class T>
    T* ShippedRootPart(const char* path) {
        root_ = ResourcePrefabs::Load("prefabs/MainCanvas/MainCanvas");
        if (!root_) return nullptr;
        engine::Transform* part = root_->transform()->Find(path);
        return part ? part->gameObject()->GetComponent<T>() : nullptr;
    }

    std::shared_ptr<engine::GameObject> root_;
};

// A lobby feature above the app owns the panel whose layout names a panel class of the layout's
// own name that is not linked here; that feature's tests check the layout.
bool IsFeaturePanel(const std::string& name, const nlohmann::json& root) {
    if (engine::TypeRegistry::Find(name)) return false;
    for (const nlohmann::json& component : root.value("components", nlohmann::json::array()))
        if (component.value("type", std::string()) == name) return true;
    return false;
}

TEST_F(LobbyPrefabsTest, EveryLobbyLayoutLoadsAndEachButtonReachesAHandlerOfThatName) {
    int layouts = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::Resources::Root() / "prefabs/LobbyPanels")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        std::ifstream in(file.path());
        const nlohmann::json layout = nlohmann::json::parse(in);
        if (IsFeaturePanel(name, layout.at("root"))) continue;
        std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/" + name);
        ASSERT_TRUE(prefab);
        ++layouts;
        lobbytest::ExpectEachButtonReachesAHandlerOfThatName(*prefab);
    }
    EXPECT_GE(layouts, 8);
}

// The lobby loads the scene of its in-game services beside its own: it ships, its container wires
// the help panel to the help controller, the panel waits hidden, and its buttons reach the panel.
TEST_F(LobbyPrefabsTest, TheInGameServicesSceneShipsWithItsHelpPanel) {
    ASSERT_TRUE(engine::SceneManager::CanLoad("GameContainer"));
    engine::SceneManager::LoadSceneAsync("GameContainer", engine::LoadSceneMode::Additive);
    engine::Engine::RunFrames(2);
    engine::GameObject* root = engine::SceneManager::GetSceneByName("GameContainer").GetRootGameObjects().at(0);
    ASSERT_EQ(GameContainer::Instance(), root->GetComponent<GameContainer>());
    const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder(), 0);
    HelpPanel* panel = root->GetComponentInChildren<HelpPanel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    lobbytest::ExpectEachButtonReachesAHandlerOfThatName(*root);
    // Opened while the title's pages are not there, the help says so instead.
    std::vector<int32_t> popups;
    GameHelpController::Instance()->Init(
        {}, [&popups](int32_t index) { popups.push_back(index); }, "");
    GameHelpController::Instance()->OpenHelpPanel();
    EXPECT_EQ(popups, std::vector<int32_t>{51});
}

// The built-in loader finds a panel's template by its name in the registry.
TEST_F(LobbyPrefabsTest, EveryRegisteredPanelHasATemplateOfItsName) {
    PanelManager::Instance().ExInitialize();
    for (int32_t value = 0; value <= static_cast<int32_t>(PanelType::Streaming); ++value) {
        const SinglePanel* entry = PanelManager::Instance().Entry(static_cast<PanelType>(value));
        if (!entry) continue;
        SCOPED_TRACE(entry->Request.assetName);
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::Root() / "prefabs/LobbyPanels" /
                                                     (entry->Request.assetName + ".json")));
    }
}

// Dialogs, masks and panels live on the app root: it is a canvas of its own, drawn and hit above
// every stage, or nothing on it could be tapped; and it outlives every stage's scene.
TEST_F(LobbyPrefabsTest, TheAppRootIsACanvasAboveTheStages) {
    std::shared_ptr<engine::GameObject> root = ResourcePrefabs::Load("prefabs/MainCanvas/MainCanvas");
    ASSERT_TRUE(root);
    const engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder(), 0);
    EXPECT_NE(root->GetComponent<Core::Common::DontDestroy>(), nullptr);
}

// The resource-loading mask draws its percentage on a label of its own.
TEST_F(LobbyPrefabsTest, TheResourceLoadingMaskShowsItsPercentage) {
    LoadProgressObj* progress = ShippedRootPart<LoadProgressObj>("LoadingSmallMask");
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(progress->ResourceLoadProgress);
    EXPECT_TRUE(progress->ResourceLoadProgress->transform()->IsChildOf(progress->transform()));
    progress->SetLoadProgress(37);
    EXPECT_EQ(progress->ResourceLoadProgress->text(), "37%");
    progress->Clear();
    EXPECT_EQ(progress->ResourceLoadProgress->text(), "");
}

// A game's load shows that game's picture: the page's image lies in the container a game load
// shows, drawn first so that the game's bar and tips stay on it.
TEST_F(LobbyPrefabsTest, TheLoadingPageShowsAGamesPictureUnderItsBarAndTips) {
    LoadingPage* page = ShippedRootPart<LoadingPage>("FullLoadingMask");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GameLoadingPage);
    ASSERT_TRUE(page->GameLoadingContainer);
    EXPECT_TRUE(page->GameLoadingPage->transform()->IsChildOf(page->GameLoadingContainer->transform()));
    EXPECT_TRUE(page->GameLoadingPage->gameObject()->activeSelf());
    EXPECT_EQ(page->GameLoadingContainer->transform()->GetSiblingIndex(), 0);
}

// A game's load marks its kind on the bar: the bingo mark for a bingo game, the slot mark for a
// slot game, neither for a game of no kind.
TEST_F(LobbyPrefabsTest, TheLoadingBarMarksTheKindOfTheGameBeingLoaded) {
    LoadingPage* page = ShippedRootPart<LoadingPage>("FullLoadingMask");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->LoadingIcon.size(), 2u);
    for (const auto& icon : page->LoadingIcon) {
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->transform()->IsChildOf(page->GameLoadingBar->transform()));
    }
    struct Case {
        ::LobbyGameType kind;
        bool bingo, slot;
    };
    for (const Case c : {Case{::LobbyGameType::BingoGame, true, false}, Case{::LobbyGameType::SlotGame, false, true},
                         Case{::LobbyGameType::None, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        page->SwitchLoadingIcon(c.kind);
        EXPECT_EQ(page->LoadingIcon[0]->activeSelf(), c.bingo);
        EXPECT_EQ(page->LoadingIcon[1]->activeSelf(), c.slot);
    }
}

}  // namespace
