/*
 * Checks that a screen with a preloader is not woken or switched on until its bundle's sprites are
 * in place, and that a template from a bundle is copied under its parent with the last load
 * winning. The fixture serves a small bundle from a test server and resets the loaders around each
 * test. The tests start coroutines and pump frames until they end, then compare what the stage or
 * the callbacks recorded. Screens for both the scene and the copy tests come from the same builder
 * function.
 */
#include "ui/core/StageManager.h"
#include "ui/widgets/GameObjectExtension.h"

#include "core/routine/CoroutineV2.h"
#include "data/assets/AssetMgr.h"
#include "data/assets/BaseDataRequest.h"
#include "data/assets/ImageBody.h"
#include "data/assets/PreloadImageBodys.h"
#include "data/assets/WWWMgr.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// What the stage saw of its picture when it was woken.
std::vector<std::string>& SeenAtWake() {
    // The stages are made inside a scene builder, out of the test's reach, so they write to this
    // shared list. It outlives a single test, which is why SetUp clears it.
    static std::vector<std::string> seen;
    return seen;
}

class PicturedStage : public BaseStage {
public:
    PicturedStage() = default;
    PicturedStage(const PicturedStage& other) : BaseStage(other) {}
    Coroutine AwakeStage(ObjectArray) override {
        // Read at the moment of waking: "nothing" marks a stage that was woken before its sprite
        // arrived.
        const Image* picture = transform()->Find("Picture")->gameObject()->GetComponent<Image>();
        SeenAtWake().push_back(picture->sprite() ? picture->sprite()->name : "nothing");
        co_return;
    }
};

// A screen whose picture comes from the bundle at `url`; with `preload`, its root loads the
// bundle first.
GameObject* PicturedScreen(const std::string& name, const std::string& url, bool preload) {
    GameObject* root = GameObject::Create(name);
    // The preloader names the same bundle as the picture below, so the sprite can be set as soon
    // as that load is done.
    if (preload) root->AddComponent<PreloadImageBodys>()->urls = {url};
    GameObject* picture = GameObject::Create("Picture");
    picture->transform()->SetParent(root->transform(), false);
    picture->AddComponent<Image>();
    auto* body = picture->AddComponent<ImageBody>();
    body->url = url;
    // Must match the asset name inside the bundle that SetUp puts on the server.
    body->spriteName = "gold";
    return root;
}

class ImagePreloadTest : public datatest::HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        Application::SetIsPlaying(true);
        WWWMgr::Init();
        AssetMgr::Init();
        SeenAtWake().clear();
        // Screens ask for plain "art/coins"; the platform and the extension are added on the way
        // to the server, so the file is stored under its full name.
        server_.Put("art/coins.android.vexpak",
                    BundleWriter("coins").AddAsset("gold", "Sprite", "gold.sprite.png", datatest::kPng).Build());
        StageManager::Initialize("Canvas", SID::NONE);
        // The scene name here has to equal the one ChangeToLobby registers its builder under, or
        // the change would find no builder.
        StageManager::SceneMap() = {{SID::LobbyController, "Lobby"}};
    }
    void TearDown() override {
        // The registration is global and would otherwise stay for later tests. The loaders are
        // then reset in the reverse order of SetUp.
        SceneManager::UnregisterBuilder("Lobby");
        AssetMgr::Init();
        WWWMgr::Init();
        HttpFixture::TearDown();
    }
    void ChangeToLobby(bool preload) {
        // The flag is captured by value because the builder stays registered after this function
        // has returned, until the next change replaces it or TearDown removes it.
        SceneManager::RegisterBuilder("Lobby", [preload](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            GameObject* node = PicturedScreen("LobbyController", "art/coins", preload);
            node->transform()->SetParent(canvas->transform(), false);
            node->AddComponent<PicturedStage>();
        });
        CoroutineHandle change = CoroutineV2::StartCoroutine(StageManager::ChangeScene(SID::LobbyController, {}));
        ASSERT_TRUE(RunUntil([&change] { return !change.IsRunning(); }));
    }
};

TEST_F(ImagePreloadTest, AStageWithAPreloaderIsWokenOnlyOnceItsPicturesAreSet) {
    // Without a preloader the stage wakes to an empty picture, the "nothing" in the list. Both
    // changes with one must read "gold", whether the bundle was loaded before or not.
    ChangeToLobby(false);
    ChangeToLobby(true);
    AssetMgr::Init();  // the second change must load the bundle again
    ChangeToLobby(true);
    EXPECT_EQ(SeenAtWake(), (std::vector<std::string>{"nothing", "gold", "gold"}));
}

TEST_F(ImagePreloadTest, ATemplateCopyWithAPreloaderStaysOffUntilItsPicturesAreSet) {
    struct Case {
        bool templateActive;
        bool preload;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.templateActive ? "active" : "inactive") + (c.preload ? ", preload" : ""));
        // Forgets the bundle loaded by the previous case, so that a copy with a preloader really
        // has to wait.
        AssetMgr::Init();
        GameObject* parent = GameObject::Create("Parent");
        GameObject* screen = PicturedScreen("Panel", "art/coins", c.preload);
        screen->SetActive(c.templateActive);
        Ref<GameObject> made;
        CoroutineHandle add = CoroutineV2::StartCoroutine(GameObjectExtension::ExAddChildAsync(
            parent, screen, "Made", [&made](GameObject* copy) { made = Ref<GameObject>(copy); }));
        // Without a preloader nothing is awaited, so the callback must already have run when
        // StartCoroutine returned; that case goes on without pumping frames.
        if (c.preload) {
            // The copy waits, switched off and without a parent, for the bundle.
            EXPECT_FALSE(made);
            ASSERT_TRUE(RunUntil([&add] { return !add.IsRunning(); }));
        }
        ASSERT_TRUE(made);
        // The copy is off during the wait whatever the template says. Afterwards it must take the
        // template's own flag, so an inactive template still gives an inactive copy.
        EXPECT_EQ(made->activeSelf(), c.templateActive);
        EXPECT_EQ(made->transform()->parent(), parent->transform());
        const Image* picture = made->transform()->Find("Picture")->gameObject()->GetComponent<Image>();
        EXPECT_EQ(picture->sprite() != nullptr, c.preload) << "a copy without a preloader fills itself later";
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(screen);
    }
}

// The bundle form: the object named in the bundle is copied under the parent and the callback gets
// the loaded template. A second load for the same parent stops the first, which never lands.
TEST_F(ImagePreloadTest, ABundledTemplateIsCopiedUnderItsParentAndOnlyTheLastLoadForAParentLands) {
    server_.Put("ui/cards_Android.vexpak",
                BundleWriter("cards")
                    .AddAsset("Card", "GameObject", "Card.prefab.json", R"({"root": {"name": "Card"}})")
                    .Build());
    GameObject* parent = GameObject::Create("Parent");
    std::vector<std::string> calls;
    // What the callback was given, read while it runs: the template lives as long as its load.
    std::vector<std::string> given;
    // Makes a callback that notes who was called and what it was given. The copy is told from the
    // template by its parent, since only the copy sits under `parent`.
    auto heard = [&](const char* which) {
        return [&calls, &given, parent, which](GameObject* data) {
            calls.push_back(which);
            const bool copy = data && data->transform()->parent() == parent->transform();
            given.push_back(!data ? "nothing" : copy ? "the copy" : data->name());
        };
    };
    // No frame runs between the two calls, so the first load is still under way when the second
    // one for the same parent stops it.
    GameObjectExtension::ExAddChild(parent, "ui/cards", 1, "Card", "First", StorageType::WeakSave, false,
                                    heard("first"));
    CoroutineHandle second = GameObjectExtension::ExAddChildRoutine(parent, "ui/cards", 1, "Card", "Second",
                                                                    StorageType::WeakSave, false, heard("second"));
    ASSERT_TRUE(RunUntil([&second] { return !second.IsRunning(); }));
    // Extra frames give the first load time to show up, had it not been stopped.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // Asserted rather than expected because the next line takes child 0.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    GameObject* copy = parent->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copy->name(), "Second");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(given, (std::vector<std::string>{"Card"})) << "the callback gets the template, not the copy";

    // No parent, or nothing loaded: nothing is made and nobody is called.
    GameObjectExtension::OnComplete(nullptr, Any(), "Lost", heard("none"));
    GameObjectExtension::OnComplete(parent, Any(), "Lost", heard("none"));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(parent->transform()->childCount(), 1);
    Object::DestroyImmediate(parent);
}

}  // namespace
