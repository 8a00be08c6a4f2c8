#include "EngineTestSupport.h"

#include "engine/object/Behaviour.h"
#include "engine/runtime/Log.h"
#include "engine/tests/Tracer.h"

#include <functional>
#include <stdexcept>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;
using enginetest::Tracer;

namespace {

GameObject* WithTracer(const char* name, Transform* parent = nullptr, bool active = true) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->SetActive(active);
    object->AddComponent<Tracer>();
    return object;
}

struct LifecycleCase {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> expected;
};

class LifecycleTest : public enginetest::EngineFixture {};

TEST_F(LifecycleTest, HooksRunInTheOriginalOrder) {
    const std::vector<LifecycleCase> cases = {
        {"added to an active object, then one frame",
         [] {
             WithTracer("A");
             Engine::Tick();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"added to an inactive object: nothing until it is activated",
         [] {
             GameObject* a = WithTracer("A", nullptr, false);
             Engine::Tick();
             Record("--");
             a->SetActive(true);
             Engine::Tick();
         },
         {"--", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"disabled before its first activation: Awake only, Start waits for OnEnable",
         [] {
             GameObject* a = WithTracer("A", nullptr, false);
             a->GetComponent<Tracer>()->SetEnabled(false);
             a->SetActive(true);
             Engine::Tick();
             Record("--");
             a->GetComponent<Tracer>()->SetEnabled(true);
             Engine::Tick();
         },
         {"A.Awake", "--", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"deactivating a parent disables the children; activating enables them again, no second Start",
         [] {
             GameObject* p = WithTracer("P");
             WithTracer("C", p->transform());
             Engine::Tick();
             Trace().clear();
             p->SetActive(false);
             Engine::Tick();
             p->SetActive(true);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}},
        {"a child inactive by itself stays out when its parent toggles",
         [] {
             GameObject* p = WithTracer("P");
             WithTracer("C", p->transform(), false);
             p->SetActive(false);
             p->SetActive(true);
         },
         {"P.Awake", "P.OnEnable", "P.OnDisable", "P.OnEnable"}},
        {"Destroy waits for the end of the frame",
         [] {
             GameObject* a = WithTracer("A");
             a->GetComponent<Tracer>()->tracksFrames = false;
             Engine::Tick();
             Object::Destroy(a);
             Record("--");
             Engine::Tick();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "--", "A.OnDisable", "A.OnDestroy"}},
        {"destroying a parent: OnDisable for the tree, then OnDestroy for the tree",
         [] {
             GameObject* p = WithTracer("P");
             WithTracer("C", p->transform());
             Trace().clear();
             Object::DestroyImmediate(p);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"a component that never woke gets no OnDestroy",
         [] {
             GameObject* a = WithTracer("A", nullptr, false);
             Object::DestroyImmediate(a);
         },
         {}},
        {"a component added during Update starts in the next frame",
         [] {
             struct Adder : Behaviour {
                 void Update() override {
                     if (!added) added = gameObject()->AddComponent<Tracer>();
                 }
                 Tracer* added = nullptr;
             };
             GameObject* a = GameObject::Create("A");
             a->AddComponent<Adder>();
             Engine::Tick();
             Record("--");
             a->GetComponent<Tracer>()->tracksFrames = false;
             Engine::Tick();
         },
         {"A.Awake", "A.OnEnable", "--", "A.Start"}},
        {"a single scene load tears the old scene down before the new one wakes",
         [] {
             SceneManager::RegisterBuilder(
                 "Next", [](Scene&) { WithTracer("N")->GetComponent<Tracer>()->tracksFrames = false; });
             WithTracer("Old")->GetComponent<Tracer>()->tracksFrames = false;
             GameObject* kept = WithTracer("Kept");
             kept->GetComponent<Tracer>()->tracksFrames = false;
             Object::DontDestroyOnLoad(kept);
             SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode) { Record("loaded " + scene.name()); });
             Engine::Tick();
             Trace().clear();
             SceneManager::LoadScene("Next");
             Engine::Tick();
             SceneManager::UnregisterBuilder("Next");
         },
         {"Old.OnDisable", "Old.OnDestroy", "N.Awake", "N.OnEnable", "loaded Next", "N.Start"}},
        {"application notices reach enabled behaviours",
         [] {
             WithTracer("A")->GetComponent<Tracer>()->tracksFrames = false;
             GameObject* off = WithTracer("Off");
             off->GetComponent<Tracer>()->SetEnabled(false);
             Trace().clear();
             Application::SetPaused(true);
             Application::Quit();
         },
         {"A.Pause(true)", "A.Quit"}},
    };
    for (const LifecycleCase& test : cases) {
        SCOPED_TRACE(test.name);
        enginetest::ResetEngine();
        Trace().clear();
        test.act();
        EXPECT_EQ(Trace(), test.expected);
    }
}

// Records in its OnEnable whether its child "C" is active and found among the active children.
class ChildWatcher : public Behaviour {
protected:
    void OnEnable() override {
        Transform* child = transform()->Find("C");
        const bool active = child && child->gameObject()->activeInHierarchy();
        const bool found = GetComponentInChildren<Tracer>() != nullptr;
        Record(std::string("C ") + (active ? "active" : "inactive") + (found ? ", found" : ", not found"));
    }
};

TEST_F(LifecycleTest, ActivatingAParentMakesItsSubtreeActiveBeforeTheFirstOnEnable) {
    const std::vector<LifecycleCase> cases = {
        {"the parent is activated",
         [] {
             GameObject* p = GameObject::Create("P");
             p->SetActive(false);
             p->AddComponent<ChildWatcher>();
             WithTracer("C", p->transform());
             p->SetActive(true);
         },
         {"C active, found", "C.Awake", "C.OnEnable"}},
        {"the parent's parent is activated",
         [] {
             GameObject* top = GameObject::Create("Top");
             top->SetActive(false);
             GameObject* p = GameObject::Create("P");
             p->transform()->SetParent(top->transform(), false);
             p->AddComponent<ChildWatcher>();
             WithTracer("C", p->transform());
             top->SetActive(true);
         },
         {"C active, found", "C.Awake", "C.OnEnable"}},
        {"the parent is moved under an active object",
         [] {
             GameObject* off = GameObject::Create("Off");
             off->SetActive(false);
             GameObject* p = GameObject::Create("P");
             p->transform()->SetParent(off->transform(), false);
             p->AddComponent<ChildWatcher>();
             WithTracer("C", p->transform());
             p->transform()->SetParent(nullptr, false);
         },
         {"C active, found", "C.Awake", "C.OnEnable"}},
        {"a child inactive by itself stays inactive",
         [] {
             GameObject* p = GameObject::Create("P");
             p->SetActive(false);
             p->AddComponent<ChildWatcher>();
             WithTracer("C", p->transform(), false);
             p->SetActive(true);
         },
         {"C inactive, not found"}},
    };
    for (const LifecycleCase& test : cases) {
        SCOPED_TRACE(test.name);
        enginetest::ResetEngine();
        Trace().clear();
        test.act();
        EXPECT_EQ(Trace(), test.expected);
    }
}

class Meddler : public Behaviour {
public:
    Ref<GameObject> victim;
    Ref<Tracer> sleeper;

protected:
    void Update() override {
        Record("Meddler.Update");
        Object::DestroyImmediate(victim.Get());
        if (sleeper) sleeper->SetEnabled(false);
        GameObject::Create("Late")->AddComponent<Tracer>();
        Object::DestroyImmediate(this);
    }
};

TEST_F(LifecycleTest, ChangesMadeDuringUpdateTakeEffectAtOnceAndSafely) {
    GameObject* meddler = GameObject::Create("M");
    auto* m = meddler->AddComponent<Meddler>();
    Ref<Meddler> held = m;
    m->victim = WithTracer("Victim");
    m->sleeper = WithTracer("Sleeper")->GetComponent<Tracer>();
    Trace().clear();
    Engine::Tick();
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"Victim.Start", "Sleeper.Start", "Meddler.Update", "Victim.OnDisable",
                                        "Victim.OnDestroy", "Sleeper.OnDisable", "Late.Awake", "Late.OnEnable"}));
    Trace().clear();
    Engine::Tick();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Late.Start", "Late.Update", "Late.LateUpdate"}));
    EXPECT_FALSE(held);
}

class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("broken update"); }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedWithItsSourceAndTheFrameGoesOn) {
    LogCapture log;
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Tracer>();
    Engine::Tick();
    EXPECT_TRUE(log.Contains("Thrower.Update", LogLevel::Error));
    EXPECT_TRUE(log.Contains("broken update", LogLevel::Error));
    EXPECT_EQ(Trace().back(), "Good.LateUpdate");
}

TEST_F(LifecycleTest, InDisableOrDestroyIsSetOnlyDuringThoseHooks) {
    struct Probe : Behaviour {
        void OnEnable() override { Record(Engine::inDisableOrDestroy() ? "enable:in" : "enable:out"); }
        void OnDisable() override { Record(Engine::inDisableOrDestroy() ? "disable:in" : "disable:out"); }
        void OnDestroy() override { Record(Engine::inDisableOrDestroy() ? "destroy:in" : "destroy:out"); }
    };
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Probe>();
    Object::DestroyImmediate(a);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enable:out", "disable:in", "destroy:in"}));
    EXPECT_FALSE(Engine::inDisableOrDestroy());
}

}  // namespace
