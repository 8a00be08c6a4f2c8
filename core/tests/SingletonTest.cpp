/*
 * Checks when singletons are made, found, kept, reset and destroyed, for component singletons on
 * scene objects as well as plain, locked and asset-backed ones. Manager is the component singleton
 * under test, and its static counters show how often an instance was really set up or torn down.
 * Resettable instances enter ResettableContainer when they are made and leave it when Reset gives
 * them up, so the tests check the container along with the object. Manager's counters and Asker's
 * fields are static, so SetUp puts them back before each test.
 */
#include "core/singleton/DontDestroy.h"
#include "core/singleton/ISingleton.h"
#include "core/singleton/InstantiateFromPrefab.h"
#include "core/singleton/ResettableContainer.h"
#include "core/singleton/Singleton.h"
#include "core/singleton/SingletonAsset.h"
#include "core/singleton/SingletonBase.h"
#include "core/singleton/StaticFields.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"

#include <atomic>
#include <functional>
#include <latch>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace Pellarine::Lobby {

class Manager : public SingletonBase<Manager> {
public:
    static inline int awakes = 0;
    static inline int destroys = 0;
    // Declared without a tag below, yet emptied by Reset, unlike settings, which is a plain map
    // without a tag and keeps its content.
    static inline std::function<void()> onChanged;
    // Tagged means declared with ResettableAttribute below, which makes Reset empty this map.
    static inline std::map<int, int> cache;     // tagged
    static inline std::map<int, int> settings;  // not tagged

protected:
    void OnSingletonAwake() override { ++awakes; }
    void OnSingletonDestroy() override { ++destroys; }
};

}  // namespace Pellarine::Lobby

// The name given here also becomes the name of the object that is created when an instance is made
// on first use.
ENGINE_TYPE(Pellarine::Lobby::Manager, "Pellarine.Lobby.Manager") { type.Base<engine::Behaviour>(); }

namespace {

using Pellarine::Lobby::Manager;

// The initialiser runs the declarations before the tests start. The constant is never read, and
// the chain stops at the first declaration that returns false.
[[maybe_unused]] const bool kManagerStatics = StaticFields::Declare<Manager>(&Manager::onChanged) &&
                                              StaticFields::Declare<Manager>(&Manager::cache, ResettableAttribute{}) &&
                                              StaticFields::Declare<Manager>(&Manager::settings);

// Asks for the manager from its own creation or destruction.
class Asker : public Behaviour {
public:
    static inline Manager* seen = nullptr;
    // Chooses the moment of asking: false asks in Awake, true asks in OnDestroy.
    static inline bool askOnDestroy = false;

protected:
    void Awake() override {
        if (!askOnDestroy) seen = Manager::Instance();
    }
    void OnDestroy() override {
        if (askOnDestroy) seen = Manager::Instance();
    }
};

class SingletonTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Manager::awakes = Manager::destroys = 0;
        Asker::seen = nullptr;
        Asker::askOnDestroy = false;
        // An empty scene to switch to, so that an object found after the load must have survived
        // it.
        SceneManager::RegisterBuilder("SingletonTest.Empty", [](Scene&) {});
    }
    // Counts matching entries instead of asking whether there is one, so a double registration
    // shows up as 2.
    static int ManagersInRegistry(const Manager* manager) {
        int count = 0;
        for (const IResettable* r : ResettableContainer::allResettable()) count += r == manager;
        return count;
    }
};

TEST_F(SingletonTest, FirstUseCreatesANamedPersistentRegisteredInstance) {
    Manager* manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "Pellarine.Lobby.Manager");
    EXPECT_EQ(manager->gameObject()->componentCount(), 2u);  // its transform and the manager
    EXPECT_EQ(manager->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(ManagersInRegistry(manager), 1);
    EXPECT_EQ(Manager::awakes, 1);
    EXPECT_EQ(Manager::GetInstance(), manager);

    SceneManager::LoadScene("SingletonTest.Empty");
    Engine::RunFrames(1);
    EXPECT_EQ(Manager::Instance(), manager);
    // Still one awake: the instance lived through the load and was not made again.
    EXPECT_EQ(Manager::awakes, 1);
}

TEST_F(SingletonTest, TheFirstInstanceStaysAndLaterOnesDestroyTheirObjects) {
    GameObject* first = GameObject::Create("First");
    auto* kept = first->AddComponent<Manager>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Manager>();
    Ref<GameObject> secondRef(second);
    EXPECT_FALSE(secondRef);  // destroyed at once
    EXPECT_EQ(Manager::Instance(), kept);
    EXPECT_EQ(Manager::awakes, 1);
    // The rejected duplicate never became the instance, so neither its awake hook nor its destroy
    // hook counts.
    EXPECT_EQ(Manager::destroys, 0);
    EXPECT_EQ(ManagersInRegistry(kept), 1);
}

TEST_F(SingletonTest, AnInstanceAskedForBeforeItsOwnCreationHandlerIsFoundNotDuplicated) {
    SceneManager::RegisterBuilder("SingletonTest.Lobby", [](Scene&) {
        // Asker is added first, so it asks before the Manager of the same scene has been woken;
        // Instance has to find that one instead of making another.
        GameObject::Create("Asker")->AddComponent<Asker>();
        GameObject::Create("Manager")->AddComponent<Manager>();
    });
    SceneManager::LoadScene("SingletonTest.Lobby");
    Engine::RunFrames(1);
    ASSERT_NE(Asker::seen, nullptr);
    // The name tells the scene's own object from one made on demand, which would be called
    // Pellarine.Lobby.Manager.
    EXPECT_EQ(Asker::seen->gameObject()->name(), "Manager");
    EXPECT_EQ(Manager::Instance(), Asker::seen);
    // The instance is found early and woken later, and the two together must set it up only once.
    EXPECT_EQ(Manager::awakes, 1);
    EXPECT_EQ(ManagersInRegistry(Asker::seen), 1);
}

// A scene's component that asks for a singleton no scene holds, while the scene is still being
// woken: the instance made then is handed out at once, not a null one, and is the one kept.
TEST_F(SingletonTest, AnInstanceFirstAskedForWhileASceneIsBuiltIsMadeAndHandedOut) {
    SceneManager::RegisterBuilder("SingletonTest.Game",
                                  [](Scene&) { GameObject::Create("Asker")->AddComponent<Asker>(); });
    SceneManager::LoadScene("SingletonTest.Game");
    Engine::RunFrames(1);
    ASSERT_NE(Asker::seen, nullptr);
    EXPECT_EQ(Asker::seen->gameObject()->name(), "Pellarine.Lobby.Manager");
    EXPECT_EQ(Manager::Instance(), Asker::seen);
    EXPECT_EQ(Manager::awakes, 1);
    EXPECT_EQ(ManagersInRegistry(Asker::seen), 1);
}

TEST_F(SingletonTest, ResetDestroysANonPersistentInstanceAndClearsStaticState) {
    Manager* manager = Manager::Instance();
    Ref<Manager> ref(manager);
    Manager::onChanged = [] {};
    Manager::cache = {{1, 1}};
    Manager::settings = {{2, 2}};
    // isPersistent is left at its default, so Reset destroys the object at once, runs the destroy
    // hook and takes the entry out of the container.
    manager->Reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Manager::destroys, 1);
    EXPECT_EQ(ManagersInRegistry(manager), 0);
    EXPECT_FALSE(Manager::onChanged);
    EXPECT_TRUE(Manager::cache.empty());
    EXPECT_EQ(Manager::settings.size(), 1u);
    Manager* next = Manager::Instance();
    // Refs are compared because the new instance may reuse the freed address, which would make raw
    // pointers equal.
    EXPECT_NE(Ref<Manager>(next), ref);
    EXPECT_EQ(Manager::awakes, 2);
}

TEST_F(SingletonTest, ResetKeepsAPersistentInstance) {
    Manager* manager = Manager::Instance();
    // The flag protects the object and its registration but not the static state: onChanged is
    // cleared all the same.
    manager->isPersistent = true;
    Manager::onChanged = [] {};
    manager->Reset();
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Manager::destroys, 0);
    EXPECT_EQ(ManagersInRegistry(manager), 1);
    EXPECT_FALSE(Manager::onChanged);
}

TEST_F(SingletonTest, ALateFirstUseIsWarnedAboutOnce) {
    LogCapture log;
    Asker::askOnDestroy = true;
    GameObject* asker = GameObject::Create("Asker");
    asker->AddComponent<Asker>();
    Object::DestroyImmediate(asker);
    // The warning does not refuse the request; an instance is still handed out.
    ASSERT_NE(Asker::seen, nullptr);
    EXPECT_TRUE(
        log.Contains("[SingletonBase] Check your instance timing!!!! : Pellarine.Lobby.Manager", LogLevel::Warning));
    // Keeps the first warning out of the second count, which has to be 0.
    log.Clear();
    GameObject* again = GameObject::Create("Again");
    again->AddComponent<Asker>();
    Object::DestroyImmediate(again);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

struct Step : IResettable {
    Step(std::vector<int>* order, int id) : order(order), id(id) {}
    void Reset() override {
        order->push_back(id);
        // Takes itself out while the container is still being walked. Going from the back, each
        // removal leaves the entries still to come in their places: 3 goes, then 2, then 1.
        ResettableContainer::Remove(this);
    }
    std::vector<int>* order;
    int id;
};

TEST_F(SingletonTest, ResettingAllGoesFromTheLastRegisteredToTheFirst) {
    std::vector<int> order;
    Step a(&order, 1), b(&order, 2), c(&order, 3);
    for (Step* s : {&a, &b, &c}) ResettableContainer::Add(s);
    LogCapture log;
    ResettableContainer::Reset();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    // A count of 3 also needs an empty container at the start, so no earlier test may leave an
    // entry behind.
    EXPECT_TRUE(log.Contains("[ResettableContainer] Before reset count 3", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[ResettableContainer] After reset count 0", LogLevel::Warning));
}

class Language : public ISingleton<Language> {};

TEST_F(SingletonTest, AResettablePlainSingletonIsMadeAfreshAfterReset) {
    // Holding this pointer keeps the old object alive after the reset, so its address cannot be
    // reused and the comparison with the second one means something.
    std::shared_ptr<Language> first = Language::GetInstance();
    EXPECT_EQ(Language::Instance(), first);
    EXPECT_TRUE(ResettableContainer::Contains(first.get()));
    first->Reset();
    EXPECT_FALSE(ResettableContainer::Contains(first.get()));
    std::shared_ptr<Language> second = Language::GetInstance();
    EXPECT_NE(second, first);
    // Takes the second instance out of the container again, so that it does not add to the counts
    // of other tests.
    second->Reset();
}

class Crowded : public Singleton<Crowded> {
public:
    // Atomic because several threads would count at the same time if the lock did not hold.
    static inline std::atomic<int> made{0};
    Crowded() {
        ++made;
        // A slow constructor widens the window in which a second thread could slip in.
        volatile int spin = 0;
        // The volatile counter makes each step a real memory access, so the optimiser cannot drop
        // the delay.
        for (int i = 0; i < 200000; ++i) spin = spin + 1;
    }
};

// The first construction throws and the second succeeds, which shows whether a failed creation
// leaves the singleton open to another try.
class Fragile : public Singleton<Fragile> {
public:
    static inline int attempts = 0;
    Fragile() {
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
};

TEST_F(SingletonTest, ALockedSingletonIsMadeOnceAcrossThreads) {
    constexpr int kThreads = 8;
    // Holds each thread until all eight have arrived, so that their first calls to Instance fall
    // close together.
    std::latch go(kThreads);
    std::vector<Crowded*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            go.arrive_and_wait();
            // Each thread writes only its own slot, and the slots are read after the join, so the
            // vector needs no lock. The index is captured by value because the loop goes on
            // changing it.
            seen[i] = Crowded::Instance();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Crowded::made.load(), 1);
    for (Crowded* s : seen) EXPECT_EQ(s, seen.front());

    EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    EXPECT_NE(Fragile::Instance(), nullptr);  // the failed attempt left nothing behind
    EXPECT_EQ(Fragile::attempts, 2);
}

struct GameSettingsAsset {
    int level = 0;
};

TEST_F(SingletonTest, AnAssetWithoutAResourceIsBlankAndKept) {
    using Asset = Drevon::YorrikUtils::Settings::Core::SingletonAsset<GameSettingsAsset>;
    auto first = Asset::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 0);
    // The blank asset is made once and then shared, so later calls see the same object and not a
    // new blank one.
    EXPECT_EQ(Asset::Instance(), first);
}

TEST_F(SingletonTest, DontDestroyKeepsItsObjectAcrossSceneLoads) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Core::Common::DontDestroy>();
    // Has no DontDestroy component: its loss proves that the load really discards ordinary
    // objects, and so gives the survival of Kept its meaning.
    GameObject* dropped = GameObject::Create("Dropped");
    Ref<GameObject> keptRef(kept), droppedRef(dropped);
    SceneManager::LoadScene("SingletonTest.Empty");
    Engine::RunFrames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
}

TEST_F(SingletonTest, TheDeveloperAidCopiesItsTemplateWhenReturnGoesDown) {
    // Input state is shared between tests, so it is cleared here and again at the end, when Return
    // is still down.
    Input::Reset();
    GameObject* prefab = GameObject::CreateTemplate("Sequence");
    Transform* templateTransform = prefab->transform();
    auto* aid = GameObject::Create("Aid")->AddComponent<InstantiateFromPrefab>();
    aid->_SequenceController = templateTransform;
    auto copies = [] {
        size_t count = 0;
        // Matches the start of the name, so a copy with something added to its name still counts.
        // The template itself must not appear among the roots, as the count of 0 before the first
        // key press shows.
        for (GameObject* root : GameObject::AllRootObjects()) count += root->name().starts_with("Sequence");
        return count;
    };
    Engine::RunFrames(1);
    EXPECT_EQ(copies(), 0u);
    Input::InjectKey(KeyCode::Return, true);
    Engine::RunFrames(2);  // down in the first frame, held in the second
    EXPECT_EQ(copies(), 1u);
    // A copy is made when the key goes down and not while it is held, so Return has to come up
    // before it can count again. Both events arrive before the same frame and still make one new
    // press.
    Input::InjectKey(KeyCode::Return, false);
    Input::InjectKey(KeyCode::Return, true);
    Engine::RunFrames(1);
    EXPECT_EQ(copies(), 2u);
    Input::Reset();
}

}  // namespace
