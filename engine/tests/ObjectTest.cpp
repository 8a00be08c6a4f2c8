/*
 * Exercises the object model: handles, destruction, copying of object trees, transforms, lookup,
 * messages by name and delayed calls. Small behaviours register their fields and methods under
 * string names, and the by-name calls go through those names. The receivers write what reached
 * them to a shared trace, which the tests compare in order, so both the calls and their sequence
 * count. Time moves only when a test runs frames, by 0.25 a frame, and so the moment of a delayed
 * destroy or call can be worked out exactly.
 */
#include "EngineTestSupport.h"

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <cmath>
#include <string>

using namespace engine;
using enginetest::Record;
using enginetest::Trace;

namespace ObjectTestTypes {

// Holds references of several kinds, single and in a vector, so that a copy of it shows which ones
// are redirected and which stay.
class Linker : public Behaviour {
public:
    Ref<GameObject> child;
    Ref<Linker> peer;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> marks;
    int value = 0;
    // Not registered as a field below. It records whether the child reference was already set at
    // the moment Awake ran.
    bool childSetInAwake = false;

protected:
    void Awake() override { childSetInAwake = static_cast<bool>(child); }
};

// The three methods with "Hit" in their name are registered under the single name "Hit", so the
// argument of a message decides between them. The recorded text tells which one ran and on which
// object.
class Receiver : public Behaviour {
public:
    void Hit() { Record(name() + ": Hit()"); }
    void HitInt(int32_t amount) { Record(name() + ": Hit(int " + std::to_string(amount) + ")"); }
    void HitText(const std::string& text) { Record(name() + ": Hit(text " + text + ")"); }
    // Recording the frame number lets the timing tests see in which frame a delayed call arrived.
    void Ping() { Record("Ping " + std::to_string(Time::frameCount())); }
};

// Takes numbers of one type each, as a view's by-name operations do.
class Gauge : public Behaviour {
public:
    // std::to_string prints a float with six decimals, so "rate 2.000000" cannot be confused with
    // the "rate step 2" of the other overload.
    void SetRate(float rate) { Record("rate " + std::to_string(rate)); }
    void SetRateStep(int32_t step) { Record("rate step " + std::to_string(step)); }
    void SetCount(int32_t count) { Record("count " + std::to_string(count)); }
    // std::to_string has no overload for uint8_t, so the value is promoted to int and printed as a
    // number, not as a character.
    void SetSize(uint8_t size) { Record("size " + std::to_string(size)); }
};

// On its first message, sends one itself, destroys `victim` and adds a receiver.
class Relay : public Behaviour {
public:
    void Hit() {
        Record("Relay");
        // The message sent below comes back to this same method, so the flag must be set before
        // sending. Otherwise the calls would nest without end.
        if (relayed) return;
        relayed = true;
        gameObject()->SendMessage("Hit", Any(int32_t{7}));
        // The order matters: the inner message has already reached the victim by now, while the
        // outer one has not, because the victim is added after this component.
        Object::DestroyImmediate(victim.Get());
        gameObject()->AddComponent<Receiver>();
    }
    Ref<Receiver> victim;
    // Stays true after the first message, so later messages are recorded and nothing else happens.
    bool relayed = false;
};

}  // namespace ObjectTestTypes

using ObjectTestTypes::Gauge;
using ObjectTestTypes::Linker;
using ObjectTestTypes::Receiver;
using ObjectTestTypes::Relay;

ENGINE_TYPE(ObjectTestTypes::Linker, "ObjectTest.Linker") {
    // The names given here are separate from the C++ names.
    type.Base<Behaviour>()
        .Field("child", &Linker::child)
        .Field("peer", &Linker::peer)
        .Field("outside", &Linker::outside)
        .Field("marks", &Linker::marks)
        .Field("value", &Linker::value);
}
// Giving each overload its own C++ name lets its address be taken without a cast. The shared
// string makes them overloads for by-name calls.
ENGINE_TYPE(ObjectTestTypes::Receiver, "ObjectTest.Receiver") {
    type.Base<Behaviour>()
        .Method("Hit", &Receiver::Hit)
        .Method("Hit", &Receiver::HitInt)
        .Method("Hit", &Receiver::HitText)
        .Method("Ping", &Receiver::Ping);
}
ENGINE_TYPE(ObjectTestTypes::Gauge, "ObjectTest.Gauge") {
    type.Base<Behaviour>()
        .Method("SetRate", &Gauge::SetRate)
        .Method("SetRate", &Gauge::SetRateStep)
        .Method("SetCount", &Gauge::SetCount)
        .Method("SetSize", &Gauge::SetSize);
}
ENGINE_TYPE(ObjectTestTypes::Relay, "ObjectTest.Relay") { type.Base<Behaviour>().Method("Hit", &Relay::Hit); }

namespace {

class ObjectTest : public enginetest::EngineFixture {};

TEST_F(ObjectTest, HandlesTestFalseOnceTheirObjectIsDestroyed) {
    Ref<GameObject> immediate = GameObject::Create("Immediate");
    Ref<GameObject> endOfFrame = GameObject::Create("EndOfFrame");
    Ref<GameObject> delayed = GameObject::Create("Delayed");
    // A handle to a component has to die together with the object that owns it, which the last
    // check confirms.
    Ref<Transform> component = delayed->transform();

    Object::DestroyImmediate(immediate.Get());
    EXPECT_FALSE(immediate);
    // A handle to a destroyed object also compares equal to nullptr, although it was set once and
    // not cleared by hand.
    EXPECT_TRUE(immediate == nullptr);

    // A plain Destroy waits for the frame to run, so the handle still tests true before the tick.
    // The delay of 0.5 takes two frames of 0.25.
    Object::Destroy(endOfFrame.Get());
    Object::Destroy(delayed.Get(), 0.5f);
    EXPECT_TRUE(endOfFrame);
    Engine::Tick();  // time 0.25
    EXPECT_FALSE(endOfFrame);
    EXPECT_TRUE(delayed);
    Engine::Tick();  // time 0.5
    EXPECT_FALSE(delayed);
    EXPECT_FALSE(component);
}

TEST_F(ObjectTest, InstanceIdsAreNeverReused) {
    GameObject* first = GameObject::Create("a");
    // The id is saved first, because the pointer must not be used after the destroy.
    int32_t firstId = first->GetInstanceID();
    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("b");
    // Greater, and not just different: ids keep rising, so an old id cannot come to name a newer
    // object.
    EXPECT_GT(second->GetInstanceID(), firstId);
    EXPECT_NE(second->transform()->GetInstanceID(), second->GetInstanceID());
    Ref<GameObject> stale;
    EXPECT_FALSE(stale);
}

TEST_F(ObjectTest, ReissuedHandlesLeaveEveryEarlierHandleDeadWhileTheObjectsLive) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(kept->transform());
    auto* linker = kept->AddComponent<ObjectTestTypes::Linker>();
    Ref<GameObject> before = kept;
    Ref<ObjectTestTypes::Linker> component = linker;
    Ref<GameObject> childBefore = child;
    const int32_t id = kept->GetInstanceID();
    // A destroy asked for before the reissue no longer reaches the object.
    Object::Destroy(kept);

    // One call on the parent covers its components and its children too, as the three dead handles
    // show. The objects themselves stay where they are in memory, so the plain pointers kept,
    // linker and child remain usable.
    kept->ReissueHandles();
    EXPECT_FALSE(before);
    EXPECT_FALSE(component);
    EXPECT_FALSE(childBefore);
    EXPECT_GT(kept->GetInstanceID(), id);
    Ref<GameObject> after = kept;
    // The frame gives the earlier Destroy its chance to run. It was asked for under the old
    // identity, so the object must survive.
    Engine::Tick();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->GetComponent<ObjectTestTypes::Linker>(), linker);
    EXPECT_EQ(GameObject::Find("Kept/Child"), child);
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndRemapsReferencesInsideIt) {
    GameObject* outside = GameObject::Create("Outside");
    // The source is a template, so its hooks do not run. Whatever Awake leaves behind in the copy
    // therefore comes from the copy's own Awake.
    GameObject* root = GameObject::CreateTemplate("Root");
    GameObject* child = GameObject::Create("Child");
    // Passing false keeps the local values as they are when the parent changes.
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition({1, 2, 0});
    child->SetTag("Marked");
    auto* rootLinker = root->AddComponent<Linker>();
    auto* childLinker = child->AddComponent<Linker>();
    // The references cover the cases that matter: a child and a component inside the tree, an
    // object outside it, and a vector that mixes both. Those inside must point into the copy
    // afterwards, and those outside must stay the same.
    rootLinker->child = child;
    rootLinker->peer = childLinker;
    rootLinker->outside = outside;
    rootLinker->marks = {child->transform(), outside->transform()};
    rootLinker->value = 7;
    EXPECT_FALSE(root->activeInHierarchy());  // a template never wakes

    GameObject* copy = Object::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    // The root of the copy gets the suffix, while the child inside it keeps its plain name.
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* childCopy = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(childCopy->name(), "Child");
    EXPECT_EQ(childCopy->tag(), "Marked");
    EXPECT_EQ(childCopy->transform()->localPosition(), Vector3(1, 2, 0));

    auto* linkerCopy = copy->GetComponent<Linker>();
    ASSERT_NE(linkerCopy, nullptr);
    EXPECT_NE(linkerCopy, rootLinker);
    EXPECT_EQ(linkerCopy->value, 7);
    EXPECT_EQ(linkerCopy->child.Get(), childCopy);
    // Must be the component on the copied child. Pointing at childLinker would tie the copy to the
    // template.
    EXPECT_EQ(linkerCopy->peer.Get(), childCopy->GetComponent<Linker>());
    EXPECT_EQ(linkerCopy->outside.Get(), outside);
    ASSERT_EQ(linkerCopy->marks.size(), 2u);
    EXPECT_EQ(linkerCopy->marks[0].Get(), childCopy->transform());
    EXPECT_EQ(linkerCopy->marks[1].Get(), outside->transform());
    EXPECT_TRUE(linkerCopy->childSetInAwake);  // hooks wait until the copy is complete
    // Redirecting the references in the copy must not touch those of the source.
    EXPECT_EQ(rootLinker->child.Get(), child);

    // Copying from a component copies its whole object and returns the matching component of the
    // copy. Here the child is the root of what is copied, so this time it gets the suffix.
    Linker* second = Object::Instantiate(*childLinker, outside->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), outside->transform());
    EXPECT_EQ(second->name(), "Child(Clone)");
}

TEST_F(ObjectTest, TransformsKeepWorldValuesOrLocalValuesWhenReparented) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* item = GameObject::Create("Item");
    item->transform()->SetPosition({10, 2, 0});

    // Keeping the world position means solving for the local one. The item lies (0, 2) from the
    // parent; turning that back by 90 degrees gives (2, 0), and dividing by the scale of 2 gives
    // (1, 0). Rotation uses floating-point arithmetic, so the checks allow a small tolerance.
    item->transform()->SetParent(parent->transform(), true);
    Vector3 local = item->transform()->localPosition();
    EXPECT_NEAR(local.x, 1, 1e-5);
    EXPECT_NEAR(local.y, 0, 1e-5);
    Vector3 world = item->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(item->transform()->eulerAngles().z, 0, 1e-5);

    GameObject* other = GameObject::Create("Other");
    // The opposite case: local (1, 0) is scaled to (2, 0), turned to (0, 2) and added to (10, 0),
    // so the world y is 2.
    other->transform()->SetParent(parent->transform(), false);
    other->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(other->transform()->position().y, 2, 1e-5);

    LogCapture log;
    // The item is already below the parent, so this would close a loop in the tree. The call is
    // refused with an error, and the parent stays a root.
    parent->transform()->SetParent(item->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant", LogLevel::Error));
}

TEST_F(ObjectTest, SiblingOrderAndPathsFindObjects) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* deep = GameObject::Create("Deep");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    deep->transform()->SetParent(b->transform());
    deep->SetTag("Target");

    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    // An index past the end is taken as the last place, which is 1 with two children.
    b->transform()->SetSiblingIndex(5);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // Reading a child has no such tolerance: with two children, index 2 throws.
    EXPECT_THROW(root->transform()->GetChild(2), std::out_of_range);

    // This path starts below the transform it is called on, so it leaves out "Root". The search on
    // GameObject below takes a bare name or a path from the root, with or without a leading slash.
    EXPECT_EQ(root->transform()->Find("B/Deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("B/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Deep"), deep);
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), deep);
    EXPECT_EQ(GameObject::Find("/Root/B"), b);
    EXPECT_EQ(GameObject::FindWithTag("Target"), deep);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Target").size(), 1u);

    // Deep's own active flag is untouched, but an inactive parent is enough to hide it from
    // searches by name and tag. The search through a transform still finds it.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Target"), nullptr);
    EXPECT_EQ(root->transform()->Find("B/Deep"), deep->transform());
}

TEST_F(ObjectTest, ComponentsAreFoundUpAndDownTheTree) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto* rootReceiver = root->AddComponent<Receiver>();
    auto* childLinker = child->AddComponent<Linker>();

    EXPECT_EQ(root->GetComponentInChildren<Linker>(), childLinker);
    EXPECT_EQ(child->GetComponentInParent<Receiver>(), rootReceiver);
    // Asking for a base type also finds derived components. The root has its Receiver, and the
    // child's Linker makes two.
    EXPECT_EQ(root->GetComponents<Behaviour>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>().size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Linker>(), childLinker);

    // Searches pass over inactive objects unless the extra argument true asks for them.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Linker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Linker>(true), childLinker);
    EXPECT_EQ(Object::FindObjectOfType<Linker>(), nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Linker>(true).size(), 1u);

    // The string is the registered name, not the C++ one. An unknown name gives nullptr and an
    // error that quotes it.
    Component* byName = root->AddComponent("ObjectTest.Linker");
    EXPECT_NE(dynamic_cast<Linker*>(byName), nullptr);
    LogCapture log;
    EXPECT_EQ(root->AddComponent("ObjectTest.Missing"), nullptr);
    EXPECT_TRUE(log.Contains("ObjectTest.Missing", LogLevel::Error));
}

TEST_F(ObjectTest, SendMessageChoosesTheOverloadByTheArgumentsExactType) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    GameObject* hidden = GameObject::Create("Hidden");
    child->transform()->SetParent(root->transform());
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    // The hidden object gets a receiver as well, so its absence from the trace shows that a
    // broadcast skips inactive objects.
    for (GameObject* object : {root, child, hidden}) object->AddComponent<Receiver>();

    root->SendMessage("Hit", Any(int32_t{5}));
    root->SendMessage("Hit", Any(std::string("ace")));
    root->SendMessage("Hit");
    root->SendMessage("Hit", Any(2.5f));  // no float overload: the one taking nothing
    // Upwards starts at the object itself and then goes to its parent, so the child is recorded
    // first. The broadcast goes the other way, parent before child.
    child->SendMessageUpwards("Hit", Any(int32_t{1}));
    root->BroadcastMessage("Hit", Any(std::string("all")));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Root: Hit(int 5)", "Root: Hit(text ace)", "Root: Hit()",
                                                 "Root: Hit()", "Child: Hit(int 1)", "Root: Hit(int 1)",
                                                 "Root: Hit(text all)", "Child: Hit(text all)"}));

    LogCapture log;
    // With this option a message that nobody takes is silent; without it, the same message is an
    // error.
    root->SendMessage("Missing", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    root->SendMessage("Missing");
    EXPECT_TRUE(log.Contains("SendMessage Missing has no receiver!", LogLevel::Error));
}

// A by-name message carries a number to a parameter of another number type: a floating parameter
// takes any number, an integer one a whole number in its range; a parameter of the number's own
// type comes first (SetRate takes a float or an int step); a number no parameter can hold reaches
// nobody and says so.
TEST_F(ObjectTest, AMessageConvertsANumberToTheParametersNumberTypeOrSaysItCannot) {
    struct Case {
        const char* method;
        Any value;
        const char* received;  // nullptr: nothing is called and an error names the value
    };
    // The values sit at the edges of the ranges: -2147483648 fits an int32_t and 2147483648 does
    // not, 255 fits a uint8_t and 256 does not. 3.0 is whole and can become 3, but 0.7 is not cut
    // to 0. For SetRate, int32_t has an exact match in the step overload, while uint8_t and
    // int64_t match neither overload and arrive as a float.
    const Case cases[] = {
        {"SetRate", Any(int32_t{2}), "rate step 2"},
        {"SetRate", Any(uint8_t{2}), "rate 2.000000"},
        {"SetRate", Any(0.7), "rate 0.700000"},
        {"SetRate", Any(1.5f), "rate 1.500000"},
        {"SetRate", Any(int64_t{-3}), "rate -3.000000"},
        {"SetCount", Any(3.0), "count 3"},
        {"SetCount", Any(int64_t{-2147483648LL}), "count -2147483648"},
        {"SetCount", Any(uint8_t{200}), "count 200"},
        {"SetCount", Any(0.7), nullptr},
        {"SetCount", Any(int64_t{2147483648LL}), nullptr},
        {"SetCount", Any(std::nan("")), nullptr},
        {"SetSize", Any(int32_t{255}), "size 255"},
        {"SetSize", Any(int32_t{-1}), nullptr},
        {"SetSize", Any(uint64_t{256}), nullptr},
    };
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Gauge>();
    for (const Case& c : cases) {
        // The trace is shared between cases, so it is emptied to keep an earlier call from passing
        // as this one.
        Trace().clear();
        LogCapture log;
        // The option silences the missing-receiver error, so an error seen here is about the
        // value. It also shows that a number that does not fit is reported in spite of the option.
        root->SendMessage(c.method, c.value, SendMessageOptions::DontRequireReceiver);
        if (c.received) {
            EXPECT_EQ(Trace(), std::vector<std::string>{c.received}) << c.method;
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.received;
        } else {
            EXPECT_TRUE(Trace().empty()) << c.method << " took " << ::testing::PrintToString(Trace());
            EXPECT_TRUE(log.Contains("does not fit its parameter", LogLevel::Error)) << c.method;
        }
    }
    // Not numbers: a text or a bool reaches no number parameter, and is no number to report.
    Trace().clear();
    LogCapture log;
    root->SendMessage("SetRate", Any(std::string("1.5")), SendMessageOptions::DontRequireReceiver);
    root->SendMessage("SetCount", Any(true), SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ObjectTest, AMessageGoesToTheComponentsItFoundEvenWhenAReceiverSendsOneItself) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Receiver>();
    Relay* relay = root->AddComponent<Relay>();
    // The victim is added last, so the order is receiver, relay, victim, and the relay acts before
    // the outer message gets to the victim.
    relay->victim = root->AddComponent<Receiver>();

    root->SendMessage("Hit");
    // The inner message reaches all three; the outer one then skips the destroyed receiver and
    // never sees the one added meanwhile.
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"Root: Hit()", "Relay", "Root: Hit(int 7)", "Relay", "Root: Hit(int 7)"}));
    EXPECT_FALSE(relay->victim);
    Trace().clear();
    // The relay has done its work, so this message just visits the first receiver, the relay and
    // the receiver added during the first one.
    root->SendMessage("Hit");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Root: Hit()", "Relay", "Root: Hit()"}));
}

TEST_F(ObjectTest, InvokeCallsByNameAfterTheDelayAndCanBeCancelled) {
    auto* receiver = GameObject::Create("R")->AddComponent<Receiver>();
    receiver->Invoke("Ping", 0.5f);
    EXPECT_TRUE(receiver->IsInvoking("Ping"));
    EXPECT_FALSE(receiver->IsInvoking("Hit"));
    // The call is due at 0.5, which is frame 2. The third frame shows that it does not come again.
    Engine::RunFrames(3);
    // Without a name it asks whether anything is pending, and a single call stops counting once it
    // has run.
    EXPECT_FALSE(receiver->IsInvoking());
    EXPECT_EQ(Trace(), std::vector<std::string>{"Ping 2"});

    Trace().clear();
    receiver->InvokeRepeating("Ping", 0.25f, 0.5f);  // frame 3, time 0.75: due at 1.0, 1.5, 2.0
    Engine::RunFrames(5);                            // frames 4 .. 8
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Ping 4", "Ping 6", "Ping 8"}));
    receiver->CancelInvoke("Ping");
    EXPECT_FALSE(receiver->IsInvoking("Ping"));
    // Four more frames cover two periods of 0.5, enough for a repeat that was not cancelled to
    // show up.
    Engine::RunFrames(4);
    EXPECT_EQ(Trace().size(), 3u);

    receiver->Invoke("Ping", 1);
    // The pending call must go with its object. It was due after 4 frames, and 8 are run to leave
    // room for it.
    Object::DestroyImmediate(receiver->gameObject());
    Engine::RunFrames(8);
    EXPECT_EQ(Trace().size(), 3u);

    LogCapture log;
    auto* other = GameObject::Create("S")->AddComponent<Receiver>();
    // An unknown method is reported at the call itself, before a frame runs, and nothing is left
    // pending.
    other->Invoke("Nothing", 0);
    EXPECT_FALSE(other->IsInvoking());
    EXPECT_TRUE(log.Contains("Nothing", LogLevel::Error));
}

}  // namespace
