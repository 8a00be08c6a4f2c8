/*
 * Drives the life of game objects and components: activation, the per-frame hooks, timed invokes
 * and destruction. Activation first marks a whole tree active, then runs Awake and OnEnable on it.
 * Enable puts a behaviour in the World's enabled list, which the Run and Notify passes walk, and
 * in the start queue, which RunStarts empties. Hooks can re-enter almost any of this, so lists are
 * walked by index or from a copy, removed entries are nulled or flagged first and swept later, and
 * state changes before the hook that reports it. Destroyed objects move to the graveyard and stay
 * allocated until FreeGraveyard, so raw pointers still held further up the call stack remain
 * usable.
 */
#include "engine/object/Lifecycle.h"
#include "engine/object/World.h"

#include "engine/object/Destroying.h"

#include "engine/loop/RoutineRunner.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ScratchVector.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace engine {

namespace detail {

std::string TypeName(const Object& object) { return DescribeType(typeid(object)); }

// Builds the source label of a log entry, the type name followed by the hook; a null object with
// hook "Update" gives "engine.Update".
std::string SourceName(const Object* object, std::string_view hook) {
    std::string name = object ? TypeName(*object) : std::string("engine");
    name += '.';
    name += hook;
    return name;
}

}  // namespace detail

using detail::World;

namespace {

// Slack when a due time is compared with the clock, so rounding doesn't push an entry to a later
// pass: with the clock at 2.0, an entry due at 2.0000005 counts as due.
constexpr double kTimeEpsilon = 1e-6;

// Runs the call through Contain and logs the failure it reports, so one failing hook doesn't keep
// the remaining behaviours of a pass from running.
template <class F>
void Guarded(const Object* source, std::string_view hook, F&& call) {
    if (std::optional<std::string> failure = Contain(std::forward<F>(call)))
        Log::Error(detail::SourceName(source, hook), *failure);
}

struct TeardownScope {
    TeardownScope() { ++World::Get().teardownDepth; }
    ~TeardownScope() { --World::Get().teardownDepth; }
};

// Lists parents before their children, root first. DestroyGameObjectNow relies on this order for
// its hooks.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform* transform = root.transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) CollectTree(*transform->GetChild(i)->gameObject(), out);
}

// Nulls the entry instead of erasing it, because RunStarts may be walking the queue by index at
// this moment.
void Unqueue(Behaviour& behaviour, bool queued) {
    if (!queued) return;
    for (Behaviour*& entry : World::Get().startQueue)
        if (entry == &behaviour) entry = nullptr;
}

// Only flags the entries; RunInvokes skips flagged ones and erases them once no walk is in
// progress.
void CancelInvokesOf(const Behaviour& behaviour) {
    for (detail::InvokeEntry& entry : World::Get().invokes)
        if (entry.target == &behaviour) entry.cancelled = true;
}

}  // namespace

ConstructionScope::ConstructionScope() { ++World::Get().constructionDepth; }

// Scopes nest, and only the end of the outermost one activates what was built, so no hook sees a
// half-built tree.
ConstructionScope::~ConstructionScope() {
    if (--World::Get().constructionDepth == 0) Lifecycle::EndConstruction();
}

void Lifecycle::EndConstruction() {
    World& world = World::Get();
    std::vector<GameObject*> built;
    // Taking the list leaves an empty one behind, so objects that hooks build further down don't
    // disturb this walk.
    built.swap(world.constructing);
    // The top of each tree built, found while the flags still mark what was built.
    std::vector<Ref<GameObject>> tops;
    for (GameObject* object : built) {
        // An object is a top when its parent wasn't built in the same batch. If A with child B is
        // built under an existing P, only A is a top, and MarkActive reaches B through A.
        Transform* parent = object->transform()->parent();
        if (!parent || !parent->gameObject()->constructing_) tops.emplace_back(object);
    }
    for (GameObject* object : built) object->constructing_ = false;
    // Every tree is active before the first hook runs, so hooks find each other's objects.
    std::vector<Ref<GameObject>> woken;
    for (const Ref<GameObject>& top : tops)
        if (GameObject* object = top.Get()) MarkActive(*object, woken);
    for (const Ref<GameObject>& ref : woken)
        if (GameObject* object = ref.Get(); object && object->activeInHierarchy_) ActivateComponents(*object);
}

// Sets the flag down the subtree without running activation hooks, adding each object turned on to
// `woken`, parents first. The parent's flag must be set before the recursion, since ShouldBeActive
// reads it for the child. A child already in the right state ends the descent there.
void Lifecycle::MarkActive(GameObject& object, std::vector<Ref<GameObject>>& woken) {
    const bool active = ShouldBeActive(object);
    if (active == object.activeInHierarchy_) return;
    if (!active) {
        SetActiveInHierarchy(object, false);
        return;
    }
    object.activeInHierarchy_ = true;
    woken.emplace_back(&object);
    ScratchVector<Transform*> children;
    children->assign(object.transform_->children_.begin(), object.transform_->children_.end());
    for (Transform* child : *children) MarkActive(*child->gameObject_, woken);
}

void Lifecycle::ActivateComponents(GameObject& object) {
    // Works on a copy because a hook may add or remove components. A component removed meanwhile
    // sits in the graveyard, so its pointer can still be read for the checks in the loop.
    ScratchVector<Component*> components;
    for (const auto& component : object.components_) components->push_back(component.get());
    for (Component* component : *components) {
        if (!object.activeInHierarchy_) break;  // a hook turned it off
        if (component->gameObject_ != &object || component->destroying_) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) Activate(*behaviour);
    }
}

void Lifecycle::Call(Behaviour& behaviour, void (Behaviour::*hook)(), std::string_view name) {
    Guarded(&behaviour, name, [&] { (behaviour.*hook)(); });
}

void Lifecycle::Activate(Behaviour& behaviour) {
    // Awake runs once per behaviour, even for a disabled one, when its object first becomes
    // active. The flag goes up first so that a nested activation from inside Awake doesn't call it
    // again.
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        Call(behaviour, &Behaviour::Awake, "Awake");
    }
    GameObject* owner = behaviour.gameObject_;
    // Checked after Awake, which may have disabled the behaviour, destroyed it, turned off its
    // object or already led to its being enabled.
    if (owner && !behaviour.destroying_ && behaviour.enabled_ && !behaviour.enabledCalled_ && owner->activeInHierarchy_)
        Enable(behaviour);
}

void Lifecycle::Enable(Behaviour& behaviour) {
    World& world = World::Get();
    // List slot and flags are in place before OnEnable, so a hook that disables its own behaviour
    // finds a consistent state to undo.
    behaviour.enabledCalled_ = true;
    behaviour.enabledIndex_ = static_cast<uint32_t>(world.enabled.size());
    world.enabled.push_back(&behaviour);
    // A behaviour turned off and on again before its Start keeps its queue entry, so it isn't
    // queued twice.
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        world.startQueue.push_back(&behaviour);
    }
    Call(behaviour, &Behaviour::OnEnable, "OnEnable");
}

void Lifecycle::Disable(Behaviour& behaviour) {
    if (!behaviour.enabledCalled_) return;
    World& world = World::Get();
    behaviour.enabledCalled_ = false;
    // The slot becomes a hole rather than being erased, which keeps every other enabledIndex_
    // valid and lets a running ForEachStarted continue. Compact closes the holes later.
    if (behaviour.enabledIndex_ < world.enabled.size() && world.enabled[behaviour.enabledIndex_] == &behaviour) {
        world.enabled[behaviour.enabledIndex_] = nullptr;
        ++world.enabledHoles;
    }
    behaviour.enabledIndex_ = UINT32_MAX;
    RoutineRunner::Get().StopAll(behaviour);
    TeardownScope teardown;
    Call(behaviour, &Behaviour::OnDisable, "OnDisable");
}

// Derives the state from the object's own flags and its parent's current state, so parents must be
// updated before children. A root needs a scene: with handle 0 it stays inactive.
bool Lifecycle::ShouldBeActive(const GameObject& object) {
    if (!object.activeSelf_ || object.constructing_ || object.destroying_) return false;
    const Transform* parent = object.transform_->parent_;
    return parent ? parent->gameObject_->activeInHierarchy_ : object.sceneHandle_ != 0;
}

void Lifecycle::Refresh(GameObject& object) { SetActiveInHierarchy(object, ShouldBeActive(object)); }

void Lifecycle::SetActiveInHierarchy(GameObject& object, bool active) {
    if (object.activeInHierarchy_ == active) return;
    if (active) {
        // The whole subtree is active before the first OnEnable runs, so a hook finds the
        // children that turn on with it.
        std::vector<Ref<GameObject>> woken;
        MarkActive(object, woken);
        for (const Ref<GameObject>& ref : woken)
            if (GameObject* live = ref.Get(); live && live->activeInHierarchy_) ActivateComponents(*live);
        return;
    }
    // The flag drops before any OnDisable, so hooks see the object as inactive and a nested call
    // to turn it off returns at once.
    object.activeInHierarchy_ = false;
    ScratchVector<Component*> components;
    for (const auto& component : object.components_) components->push_back(component.get());
    for (Component* component : *components) {
        if (object.activeInHierarchy_) break;  // a hook turned it back on
        if (component->gameObject_ != &object || component->destroying_) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            Disable(*behaviour);
            // Disable returns early for a behaviour that isn't enabled, and stops routines before
            // OnDisable runs; this second stop covers what either case leaves running.
            RoutineRunner::Get().StopAll(*behaviour);
        }
    }
    ScratchVector<Transform*> children;
    children->assign(object.transform_->children_.begin(), object.transform_->children_.end());
    // A child that a hook moved to another parent is skipped. Refresh recomputes the state instead
    // of forcing false, so the result stays right if a hook turned this object back on.
    for (Transform* child : *children)
        if (child->parent_ == object.transform_) Refresh(*child->gameObject_);
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    } else {
        object.Unregister();  // owned elsewhere; only its handles die
    }
}

void Lifecycle::DestroyComponentNow(Component& component) {
    GameObject* owner = component.gameObject_;
    if (component.destroying_ || !owner) return;
    // Each object needs its transform for the tree links, so it only goes together with the
    // object.
    if (owner->transform_ == &component) {
        Log::Error("Object", "Can't destroy the Transform of '" + owner->name() + "'; destroy the GameObject instead.");
        return;
    }
    // Set before the hooks, so a destroy request for the same component from OnDisable or
    // OnDestroy returns at once.
    component.destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Disable(*behaviour);
        RoutineRunner::Get().StopAll(*behaviour);
        CancelInvokesOf(*behaviour);
        Unqueue(*behaviour, behaviour->startQueued_);
        // OnDestroy is paired with Awake: a behaviour that never woke gets neither.
        if (behaviour->awoken_) {
            TeardownScope teardown;
            Call(*behaviour, &Behaviour::OnDestroy, "OnDestroy");
        }
    }
    // The search comes after the hooks because they may have changed the list. Handles go null
    // first, then ownership passes to the graveyard, which keeps the memory alive for callers
    // still holding the pointer.
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            component.Unregister();
            World::Get().graveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

bool Lifecycle::IsDestroying(const GameObject& object) { return object.destroying_; }

bool IsBeingDestroyed(const GameObject& object) { return Lifecycle::IsDestroying(object); }

// Works in whole-tree phases: flag every node, disable, run OnDestroy, unlink, then hand over
// ownership. Thus each OnDestroy runs while the tree is still linked and its handles still
// resolve.
void Lifecycle::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_) return;
    World& world = World::Get();
    ScratchVector<GameObject*> scratch;
    std::vector<GameObject*>& tree = *scratch;
    CollectTree(object, tree);
    // Flagging every node up front makes ShouldBeActive false for all of them, so no hook can turn
    // part of the tree back on, and nested destroys of these nodes return early.
    for (GameObject* node : tree) node->destroying_ = true;

    SetActiveInHierarchy(object, false);
    for (GameObject* node : tree) {
        // Does nothing for nodes the call on the top already turned off; it catches those that
        // call didn't reach.
        SetActiveInHierarchy(*node, false);
        for (const auto& component : node->components_) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                RoutineRunner::Get().StopAll(*behaviour);
                CancelInvokesOf(*behaviour);
                Unqueue(*behaviour, behaviour->startQueued_);
                behaviour->startQueued_ = false;
            }
        }
    }
    for (GameObject* node : tree) {
        ScratchVector<Component*> components;
        for (const auto& component : node->components_) components->push_back(component.get());
        for (Component* component : *components) {
            if (component->destroying_) continue;
            component->destroying_ = true;
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour && behaviour->awoken_) {
                TeardownScope teardown;
                Call(*behaviour, &Behaviour::OnDestroy, "OnDestroy");
            }
        }
    }

    // Only the top is unlinked, from its parent or, for a root, from its scene; links inside the
    // tree stay as they are.
    Transform* transform = object.transform_;
    if (Transform* parent = transform->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), transform), siblings.end());
        transform->parent_ = nullptr;
    } else {
        RemoveFromScene(object);
    }
    for (GameObject* node : tree) {
        for (const auto& component : node->components_) component->Unregister();
        node->Unregister();
        size_t index = node->storeIndex_;
        if (index < world.gameObjects.size() && world.gameObjects[index].get() == node) {
            std::unique_ptr<GameObject> owned = std::move(world.gameObjects[index]);
            // Swap-and-pop removal: with five objects and index 1 leaving, the last one moves from
            // slot 4 to slot 1 and its storeIndex_ becomes 1. Store order is therefore not kept.
            if (index + 1 != world.gameObjects.size()) {
                world.gameObjects[index] = std::move(world.gameObjects.back());
                world.gameObjects[index]->storeIndex_ = index;
            }
            world.gameObjects.pop_back();
            world.graveyard.push_back(std::move(owned));
        }
    }
}

void Lifecycle::ProcessDeferredDestroys() {
    World& world = World::Get();
    const double now = detail::TheTime().time;
    // Indexing and rereading the size allow hooks to append entries during the walk; one already
    // due is handled in this same pass. `done` is set before destroying so a nested pass doesn't
    // repeat the entry.
    for (size_t i = 0; i < world.deferred.size(); ++i) {
        if (world.deferred[i].done || world.deferred[i].due > now + kTimeEpsilon) continue;
        world.deferred[i].done = true;
        if (Object* object = world.deferred[i].object.GetObject()) DestroyNow(*object);
    }
    std::erase_if(world.deferred, [](const detail::DeferredDestroy& entry) { return entry.done || !entry.object; });
}

void Lifecycle::RunStarts() {
    World& world = World::Get();
    // The size is reread each turn, so behaviours enabled by a Start get their own Start in this
    // pass too.
    for (size_t i = 0; i < world.startQueue.size(); ++i) {
        Behaviour* behaviour = world.startQueue[i];
        if (!behaviour) continue;
        behaviour->startQueued_ = false;
        // A behaviour disabled while waiting is dropped here with startQueued_ cleared, so the
        // next Enable queues it again.
        if (behaviour->started_ || !behaviour->enabledCalled_) continue;
        behaviour->started_ = true;
        Call(*behaviour, &Behaviour::Start, "Start");
    }
    world.startQueue.clear();
}

namespace {

// Visits enabled behaviours whether or not Start has run; callers that need it check started_. The
// count is fixed at the beginning, so those enabled during the pass wait for the next one, while
// those disabled meanwhile read as null. `iterating` keeps Compact from shifting slots under the
// walk.
template <class F>
void ForEachStarted(F&& call) {
    World& world = World::Get();
    ++world.iterating;
    const size_t count = world.enabled.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = world.enabled[i];
        if (behaviour) call(*behaviour);
    }
    --world.iterating;
}

}  // namespace

void Lifecycle::RunUpdate() {
    ForEachStarted([](Behaviour& b) {
        if (b.started_) Call(b, &Behaviour::Update, "Update");
    });
}

void Lifecycle::RunLateUpdate() {
    ForEachStarted([](Behaviour& b) {
        if (b.started_) Call(b, &Behaviour::LateUpdate, "LateUpdate");
    });
}

void Lifecycle::RunGUI() {
    ForEachStarted([](Behaviour& b) {
        if (b.started_) Call(b, &Behaviour::OnGUI, "OnGUI");
    });
}

void Lifecycle::RunFixedUpdate() {
    ForEachStarted([](Behaviour& b) {
        if (b.started_) Call(b, &Behaviour::FixedUpdate, "FixedUpdate");
    });
}

void Lifecycle::NotifyPause(bool paused) {
    ForEachStarted(
        [paused](Behaviour& b) { Guarded(&b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Lifecycle::NotifyFocus(bool focused) {
    ForEachStarted(
        [focused](Behaviour& b) { Guarded(&b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

// Like the pause and focus notices, this also reaches enabled behaviours whose Start hasn't run
// yet.
void Lifecycle::NotifyQuit() {
    ForEachStarted([](Behaviour& b) { Call(b, &Behaviour::OnApplicationQuit, "OnApplicationQuit"); });
}

void Lifecycle::RunInvokes() {
    World& world = World::Get();
    const detail::TimeState& time = detail::TheTime();
    ++world.invokesIterating;
    // Entries added by the invoked methods lie beyond this count and wait for a later pass.
    const size_t count = world.invokes.size();
    for (size_t i = 0; i < count; ++i) {
        detail::InvokeEntry& entry = world.invokes[i];
        if (entry.cancelled) continue;
        if (!entry.owner) {
            entry.cancelled = true;
            continue;
        }
        // An entry stamped with the current frame waits for a later frame, even with no delay
        // left.
        if (entry.frame >= time.frameCount || entry.due > time.time + kTimeEpsilon) continue;
        Behaviour* target = entry.target;
        const MethodInfo* method = entry.method;
        // The next due time builds on the previous one, not on the clock, so lateness doesn't
        // accumulate: due 1.0 with rate 0.5, run at 1.2, is next due at 1.5. An entry far behind
        // still runs once per pass. A one-shot entry is flagged before its call, so a nested pass
        // can't run it twice.
        if (entry.rate > 0)
            entry.due += entry.rate;
        else
            entry.cancelled = true;
        // `entry` may move while the method runs.
        Guarded(target, method->name, [&] { method->Invoke(dynamic_cast<void*>(target), nullptr); });
    }
    --world.invokesIterating;
    // Only the outermost pass erases, since an outer walk still depends on its indices.
    if (world.invokesIterating == 0)
        std::erase_if(world.invokes, [](const detail::InvokeEntry& entry) { return entry.cancelled; });
}

// Closes holes in place, keeping the order, and renumbers: A, null, B becomes A, B, and B's index
// goes from 2 to 1. It must not run during a ForEachStarted walk, hence the check.
void Lifecycle::Compact() {
    World& world = World::Get();
    if (world.iterating == 0 && world.enabledHoles > 0) {
        size_t out = 0;
        for (Behaviour* behaviour : world.enabled) {
            if (!behaviour) continue;
            behaviour->enabledIndex_ = static_cast<uint32_t>(out);
            world.enabled[out++] = behaviour;
        }
        world.enabled.resize(out);
        world.enabledHoles = 0;
    }
}

void Lifecycle::FreeGraveyard() {
    World& world = World::Get();
    // Repeats because destructors may send more objects to the graveyard; each batch is swapped
    // out first, so they never push into the list being cleared.
    while (!world.graveyard.empty()) {
        // The dead list goes back to the stock with its capacity, and the graveyard takes an
        // empty one that has some.
        ScratchVector<std::unique_ptr<Object>> dead;
        dead->swap(world.graveyard);
        dead->clear();
    }
}

// Drops the whole world without calling OnDisable or OnDestroy. All handles go null before the
// first object is freed, so a destructor can't reach another object through one.
void Lifecycle::Clear() {
    World& world = World::Get();
    world.invokes.clear();
    world.deferred.clear();
    world.enabled.clear();
    world.enabledHoles = 0;
    world.startQueue.clear();
    world.constructing.clear();
    world.constructionDepth = 0;
    world.creationScene = 0;
    for (const auto& object : world.gameObjects) {
        object->destroying_ = true;
        for (const auto& component : object->components_) {
            component->destroying_ = true;
            component->Unregister();
        }
        object->Unregister();
    }
    std::vector<std::unique_ptr<GameObject>> objects;
    objects.swap(world.gameObjects);
    for (auto& object : objects) world.graveyard.push_back(std::move(object));
    FreeGraveyard();
}

// An unknown scene leaves the handle at 0, which keeps the root inactive. The root isn't taken out
// of an earlier scene's list, so RemoveFromScene has to come first, and the active state isn't
// updated here.
void Lifecycle::AddToScene(GameObject& root, int32_t sceneHandle) {
    root.sceneHandle_ = 0;
    detail::SceneData* scene = detail::FindScene(sceneHandle);
    if (!scene) return;
    scene->roots.push_back(&root);
    root.sceneHandle_ = sceneHandle;
}

void Lifecycle::RemoveFromScene(GameObject& root) {
    if (detail::SceneData* scene = detail::FindScene(root.sceneHandle_)) {
        auto& roots = scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
    }
    // Cleared even when the scene no longer exists, so ShouldBeActive then reports false for the
    // object while it has no parent.
    root.sceneHandle_ = 0;
}

}  // namespace engine
