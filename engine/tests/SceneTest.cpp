/*
 * Runs the scene manager frame by frame and checks the order in which it unloads, builds,
 * activates and announces scenes. The fixture registers builders and event handlers that write
 * lines to a shared trace, which the tests compare with an expected list. A load or unload call
 * only queues its work, so a test ticks the engine before it looks for the effect. Builders and
 * the scene source are static state of the manager, so the fixture takes them back after each
 * test.
 */
#include "EngineTestSupport.h"

#include "engine/object/Behaviour.h"
#include "engine/runtime/Log.h"

using namespace engine;
using enginetest::Record;
using enginetest::Trace;

namespace {

class SceneTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"Menu", "Game", "Overlay"})
            SceneManager::RegisterBuilder(name, [name](Scene& scene) {
                // The scene handed to a builder is not yet marked loaded, so the expected line
                // ends in "loading".
                Record(std::string("build ") + name + (scene.isLoaded() ? " loaded" : " loading"));
                GameObject::Create(std::string(name) + "Root");
            });
        SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode mode) {
            Record("loaded " + scene.name() + (mode == LoadSceneMode::Additive ? " additive" : ""));
        });
        SceneManager::sceneUnloaded().Add([](Scene scene) { Record("unloaded " + scene.name()); });
        SceneManager::activeSceneChanged().Add(
            [](Scene from, Scene to) { Record("active " + from.name() + " -> " + to.name()); });
    }
    void TearDown() override {
        for (const char* name : {"Menu", "Game", "Overlay"}) SceneManager::UnregisterBuilder(name);
        SceneManager::SetSceneSource(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(SceneTest, ASingleLoadReplacesEveryScenesObjectsButThePersistentOnes) {
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    Ref<GameObject> loose = GameObject::Create("Loose");
    Ref<GameObject> kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept.Get());
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");

    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");  // takes effect next frame
    Engine::Tick();
    // The old scene is gone before the new one is built, so the change event starts from a scene
    // with an empty name, hence the two spaces after "active".
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"unloaded Untitled", "build Menu loading", "active  -> Menu", "loaded Menu"}));
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Scene menu = SceneManager::GetActiveScene();
    EXPECT_EQ(menu.name(), "Menu");
    ASSERT_EQ(menu.rootCount(), 1);
    EXPECT_EQ(menu.GetRootGameObjects()[0]->name(), "MenuRoot");
    EXPECT_EQ(GameObject::Find("Kept"), kept.Get());
}

TEST_F(SceneTest, AdditiveScenesLoadBesideTheActiveOneAndUnload) {
    SceneManager::LoadScene("Game");
    // Both requests run in the same tick in call order. The single load of Game must come first,
    // or it would remove Overlay.
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Engine::Tick();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    Scene overlay = SceneManager::GetSceneByName("Overlay");
    ASSERT_TRUE(overlay.isLoaded());
    EXPECT_EQ(GameObject::Find("OverlayRoot")->scene(), overlay);

    EXPECT_TRUE(SceneManager::SetActiveScene(overlay));
    EXPECT_EQ(GameObject::Create("Fresh")->scene(), overlay);

    Trace().clear();
    auto unload = SceneManager::UnloadSceneAsync(overlay);
    ASSERT_NE(unload, nullptr);
    Engine::Tick();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(overlay.IsValid());
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    // Overlay was the active scene, so unloading it must hand that role back to the one scene
    // left.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(Trace(), std::vector<std::string>{"unloaded Overlay"});

    LogCapture log;
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Game"), nullptr);
    EXPECT_TRUE(log.Contains("last loaded scene", LogLevel::Error));
}

TEST_F(SceneTest, AnAsyncLoadReportsProgressAndWaitsForActivation) {
    auto load = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(load, nullptr);
    int completed = 0;
    load->AddCompleted([&](AsyncOperation& operation) {
        ++completed;
        EXPECT_TRUE(operation.isDone());
    });
    // Set before the first tick, so the load can never activate early. It then stops at 0.9 and
    // the scene stays invalid until activation is allowed.
    load->SetAllowSceneActivation(false);
    EXPECT_EQ(load->progress(), 0.0f);

    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid());
    EXPECT_EQ(completed, 0);

    load->SetAllowSceneActivation(true);
    Engine::Tick();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    // A handler added to a finished operation runs at once, so the count reaches 2 without another
    // tick.
    load->AddCompleted([&](AsyncOperation&) { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST_F(SceneTest, UnknownScenesAreReportedAndNothingChanges) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    Engine::Tick();
    // One error for each of the two refused calls.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

class Target : public Behaviour {
public:
    bool awake = false;

protected:
    void Awake() override { awake = true; }
};

// Records whether a Target can be found from Awake and whether that Target has already woken;
// without a Target the line would be "missing asleep".
class Finder : public Behaviour {
protected:
    void Awake() override {
        Target* target = Object::FindObjectOfType<Target>();
        Record(std::string(target ? "found" : "missing") + (target && target->awake ? " awake" : " asleep"));
    }
};

TEST_F(SceneTest, ABuiltSceneIsActiveBeforeItsFirstAwake) {
    SceneManager::RegisterBuilder("Pair", [](Scene&) {
        GameObject::Create("First")->AddComponent<Finder>();
        GameObject::Create("Second")->AddComponent<Target>();
    });
    SceneManager::LoadScene("Pair", LoadSceneMode::Additive);
    Engine::Tick();
    SceneManager::UnregisterBuilder("Pair");
    // Finder is created first yet finds the Target that the builder adds after it, so no Awake
    // runs until the builder has returned. Target wakes second, hence "asleep".
    EXPECT_EQ(Trace(), (std::vector<std::string>{"found asleep", "loaded Pair additive"}));
}

class Source : public ISceneSource {
public:
    bool HasScene(std::string_view name) const override { return name == "FromFile"; }
    void BuildScene(std::string_view name, Scene& scene) override {
        EXPECT_EQ(scene.name(), name);
        GameObject::Create("FileRoot");
    }
};

TEST_F(SceneTest, ASceneSourceBuildsNamesNoBuilderKnows) {
    EXPECT_FALSE(SceneManager::CanLoad("FromFile"));
    SceneManager::SetSceneSource(std::make_shared<Source>());
    EXPECT_TRUE(SceneManager::CanLoad("FromFile"));
    SceneManager::LoadScene("FromFile", LoadSceneMode::Additive);
    Engine::Tick();
    EXPECT_EQ(GameObject::Find("FileRoot")->scene().name(), "FromFile");
    // An additive load leaves the active scene alone, even though the objects its builder creates
    // land in the new scene.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

}  // namespace
