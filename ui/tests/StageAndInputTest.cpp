/*
 * Checks scene changes through StageManager, and the global pointer, back key and click spark
 * helpers. The stage tests register builders that create small scenes in code, start ChangeScene
 * as a coroutine and run frames until it ends. A stage reports its waking through the list in
 * Woken. The input tests inject device state, advance the engine by a frame and compare what the
 * listeners saw. Much of this state is static, so the fixtures clear it between tests.
 */
#include "ui/core/GlobalInputManager.h"
#include "ui/core/GlobalMouseSpark.h"
#include "ui/core/StageManager.h"

#include "core/routine/CoroutineV2.h"
#include "engine/input/Input.h"
#include "engine/object/SceneManager.h"
#include "engine/tests/EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The stage is created by a scene builder, out of the test's reach, so it reports through this
// shared list. SetUp empties it before each test.
std::vector<std::string>& Woken() {
    static std::vector<std::string> woken;
    return woken;
}

class LobbyStage : public BaseStage {
public:
    // Declaring the copy constructor suppresses the implicit default one, which therefore has to
    // be asked for.
    LobbyStage() = default;
    LobbyStage(const LobbyStage& other) : BaseStage(other) {}
    // The parameters are taken by value and so live in the coroutine's own frame until the body
    // runs.
    Coroutine AwakeStage(ObjectArray param) override {
        Woken().push_back("lobby " + (param.empty() ? std::string() : param[0].As<std::string>()));
        co_return;
    }
};

class StageManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Woken().clear();
        StageManager::Initialize("Canvas", SID::NONE);
        // The mapped names must match the builder names registered below. The Lobby node carries
        // the name of its id, LobbyController, under the canvas named in Initialize.
        StageManager::SceneMap() = {{SID::LoginController, "Login"}, {SID::LobbyController, "Lobby"}};
        SceneManager::RegisterBuilder("Lobby", [](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            GameObject* node = GameObject::Create("LobbyController");
            node->transform()->SetParent(canvas->transform(), false);
            node->AddComponent<LobbyStage>();
        });
        // This scene has a canvas but no stage node, which is the case where a change succeeds
        // without waking anything.
        SceneManager::RegisterBuilder("Login", [](Scene&) { GameObject::Create("Canvas"); });
    }
    // Builders are registered statically and would otherwise stay available to later tests.
    void TearDown() override {
        SceneManager::UnregisterBuilder("Lobby");
        SceneManager::UnregisterBuilder("Login");
        EngineFixture::TearDown();
    }
};

TEST_F(StageManagerTest, ChangesThroughTheLoadingSceneAndWakesTheStage) {
    GameObject* oldStage = GameObject::Create("OldStage");
    // The reference turns false once its object is destroyed, which shows that the change cleared
    // the old scene.
    Ref<GameObject> old(oldStage);
    CoroutineHandle change =
        CoroutineV2::StartCoroutine(StageManager::ChangeScene(SID::LobbyController, {Any(std::string("hello"))}));
    // The frame limit keeps a change that never finishes from hanging the test.
    Engine::RunUntil([&change] { return !change.IsRunning(); }, RunLimit::Frames(20));
    EXPECT_EQ(Woken(), (std::vector<std::string>{"lobby hello"}));
    EXPECT_FALSE(old);
    EXPECT_EQ(StageManager::GetNowSceneSID(), SID::LobbyController);
    EXPECT_EQ(StageManager::SceneNameToSID("Loading"), SID::NONE);

    // A stage scene without its node loads and wakes nothing; an unmapped id loads nothing.
    change = CoroutineV2::StartCoroutine(StageManager::ChangeScene(SID::LoginController, {}));
    Engine::RunUntil([&change] { return !change.IsRunning(); }, RunLimit::Frames(20));
    EXPECT_EQ(StageManager::GetNowSceneSID(), SID::LoginController);
    CoroutineV2::StartCoroutine(StageManager::ChangeScene(SID::NONE, {}));
    Engine::RunFrames(5);
    EXPECT_EQ(StageManager::GetNowSceneSID(), SID::LoginController);
    // The one entry is still the lobby's, so neither later change woke a stage.
    EXPECT_EQ(Woken().size(), 1u);
}

class GlobalInputTest : public enginetest::EngineFixture {
protected:
    // The listeners capture locals of the test body by reference, so they must be gone before
    // another frame can raise these events.
    void TearDown() override {
        GlobalInputManager::OnWorldMouseDown.Clear();
        GlobalInputManager::OnWorldMouseUp.Clear();
        GlobalInputManager::OnEscPressed.Clear();
        GlobalMouseSpark::ClearPool();
        Input::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(GlobalInputTest, PointerAndBackKeyReachTheirListenersWithZeroDepth) {
    GlobalInputManager::Initialize();
    std::vector<std::string> seen;
    GlobalInputManager::OnWorldMouseDown +=
        Delegate<void(Vector3)>([&seen](Vector3 p) { seen.push_back("down z" + std::to_string(p.z)); });
    GlobalInputManager::OnWorldMouseUp += Delegate<void(Vector3)>([&seen](Vector3) { seen.push_back("up"); });
    GlobalInputManager::OnEscPressed += Delegate<void()>([&seen] { seen.push_back("back"); });
    Input::InjectMousePosition({100, 100});
    Input::InjectMouseButton(0, true);
    Engine::Tick();
    // Button release and key press are injected for the same frame, so the expected list also
    // fixes their order: pointer first, then the back key.
    Input::InjectMouseButton(0, false);
    Input::InjectKey(KeyCode::Escape, true);
    Engine::Tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"down z0.000000", "up", "back"}));
}

TEST_F(GlobalInputTest, SparksReturnToASmallPoolWhenTheirAnimationEnds) {
    GameObject* root = GameObject::Create("Root");
    std::vector<Ref<GameObject>> sparks;
    // Five sparks are one more than the pool keeps. When their animations end, four go back to the
    // pool and the extra one is destroyed, so its reference turns false.
    for (int i = 0; i < 5; ++i) sparks.emplace_back(GlobalMouseSpark::Show(root->transform(), {10.0f * i, 0, 5}));
    ASSERT_TRUE(sparks[0]);
    EXPECT_FLOAT_EQ(sparks[4]->transform()->position().x, 40);
    Engine::RunFor(1);
    EXPECT_EQ(GlobalMouseSpark::PooledCount(), 4u);
    int alive = 0;
    for (const Ref<GameObject>& spark : sparks) alive += spark ? 1 : 0;
    EXPECT_EQ(alive, 4);
    GameObject* reused = GlobalMouseSpark::Show(root->transform(), {});
    // The pool hands out the spark shown first, and Show has to activate it again.
    EXPECT_EQ(reused, sparks[0].Get());
    EXPECT_TRUE(reused->activeSelf());
}

}  // namespace
