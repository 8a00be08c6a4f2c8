/*
 * Builds GameObjects, attaches components, delivers messages by method name and searches the
 * scenes. The World owns the objects, and each object owns its components, with its Transform in
 * the first slot. Create stores the object and gives it that Transform before Lifecycle adds it to
 * a scene and refreshes its state. The message calls all end in Deliver, which walks a snapshot of
 * the components and lets Choose pick an overload for each. The searches start at the root objects
 * and go down through child transforms, leaving out inactive objects.
 */
#include "engine/object/GameObject.h"

#include "engine/assets/StrictContent.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/reflect/NumberArgument.h"
#include "engine/reflect/TypeNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ScratchVector.h"

#include <deque>
#include <optional>

namespace engine {

using detail::World;

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

namespace {

// Ownership moves into the World; the returned pointer does not own the object.
GameObject* Store(std::unique_ptr<GameObject> object) {
    World& world = World::Get();
    GameObject* raw = object.get();
    world.gameObjects.push_back(std::move(object));
    return raw;
}

}  // namespace

GameObject* GameObject::Create(std::string name) {
    World& world = World::Get();
    GameObject* object = Store(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // Store has just appended the object, so its index is the last one: the fifth object gets 4.
    object->storeIndex_ = world.gameObjects.size() - 1;
    // The Transform is put in place by hand because AttachComponent expects one to exist already,
    // which it then replaces. It must be in the first slot before the Lifecycle calls below.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    // While a construction is under way, the object is flagged and listed before it enters a
    // scene, so the two Lifecycle calls below already see the flag.
    if (world.constructionDepth > 0) {
        object->constructing_ = true;
        world.constructing.push_back(object);
    }
    Lifecycle::AddToScene(*object, detail::CreationSceneHandle());
    Lifecycle::Refresh(*object);
    return object;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    GameObject* object = Create(std::move(name));
    // Create has put the object in a scene as usual; the second Refresh lets its state follow the
    // removal.
    Lifecycle::RemoveFromScene(*object);
    Lifecycle::Refresh(*object);
    return object;
}

// Unregisters and registers again the object, its components (the Transform is among them) and
// then the whole subtree, inactive children included.
void GameObject::ReissueHandles() {
    Unregister();
    Register();
    for (const auto& component : components_) {
        component->Unregister();
        component->Register();
    }
    for (int32_t i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->ReissueHandles();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

// The scene is read from the root's handle alone, so a child moved under another root reports that
// root's scene without an update of its own.
Scene GameObject::scene() const { return Scene(transform_->root()->gameObject_->sceneHandle_); }

Component* AttachComponentTo(GameObject& owner, std::unique_ptr<Component> component) {
    return owner.AttachComponent(std::move(component));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (destroying_) {
        Log::Error("GameObject", "cannot add a component to '" + name() + "' while it is being destroyed");
        return nullptr;
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        // The new Transform has to take over while the old one still exists. The old one then goes
        // to the graveyard instead of being deleted here, so code still holding a pointer to it
        // does not at once point at freed memory. The new one fills the first slot, which keeps
        // the Transform at the front of components_.
        transform->TakePlaceOf(*transform_);
        transform_->Unregister();
        transform_->destroying_ = true;
        World::Get().graveyard.push_back(std::move(components_.front()));
        components_.front() = std::move(component);
        transform_ = transform;
        return transform;
    }
    components_.push_back(std::move(component));
    // On an inactive object the behaviour is only stored, and its hooks wait until the object
    // becomes active.
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw); behaviour && activeInHierarchy_)
        Lifecycle::Activate(*behaviour);
    return raw;
}

Component* GameObject::AddComponent(std::string_view fullTypeName) {
    const TypeInfo* type = TypeRegistry::Find(fullTypeName);
    if (!type || !type->IsComponent()) {
        Log::Error("GameObject", "AddComponent: '" + std::string(fullTypeName) + "' is not a registered component");
        return nullptr;
    }
    return type->AddTo(*this);
}

namespace {

// The receiver of a message among the overloads of its name: the one taking the argument's exact
// type, else one taking any value, else one taking another number type that holds the number
// (`converted` then carries it in that type), else one taking nothing. A number that fits none of
// the number overloads, and nothing else takes, is reported: such a message was meant for one.
const MethodInfo* Choose(const std::vector<const MethodInfo*>& methods, const Any* value, std::string_view methodName,
                         std::optional<Any>& converted) {
    // An Any that holds nothing counts as no argument, the same as a null pointer.
    const bool hasValue = value && value->HasValue();
    const MethodInfo* takesAny = nullptr;
    const MethodInfo* takesNothing = nullptr;
    const MethodInfo* exact = nullptr;
    const MethodInfo* takesNumber = nullptr;
    const MethodInfo* refusesNumber = nullptr;
    for (const MethodInfo* method : methods) {
        if (!method->argumentType) {
            if (!takesNothing) takesNothing = method;
        } else if (*method->argumentType == typeid(Any)) {
            if (!takesAny) takesAny = method;
        } else if (hasValue && *method->argumentType == std::type_index(value->Type())) {
            if (!exact) exact = method;
        } else if (hasValue && !takesNumber && NumberArgument::IsNumber(*method->argumentType)) {
            // The first number overload that can hold the value wins, and later ones are not
            // tried. A refusal is kept only for the error message, and only when the value itself
            // is a number.
            if (std::optional<Any> number = NumberArgument::Convert(*value, *method->argumentType)) {
                takesNumber = method;
                converted = std::move(number);
            } else if (NumberArgument::IsNumber(value->Type()) && !refusesNumber) {
                refusesNumber = method;
            }
        }
    }
    if (takesNumber && !exact && !takesAny) return takesNumber;
    // A number overload may have been converted for before a better one turned up. For an int sent
    // to overloads taking float and Any, the Any one wins, and clearing the conversion makes
    // Deliver pass the original int.
    converted.reset();
    // Without a value, an overload taking nothing comes first; one taking Any is the fallback, and
    // Deliver hands it a null argument.
    if (!hasValue) return takesNothing ? takesNothing : takesAny;
    if (exact) return exact;
    if (takesAny) return takesAny;
    if (refusesNumber && !takesNothing)
        Log::Error("GameObject", "SendMessage " + std::string(methodName) + ": " + NumberArgument::Describe(*value) +
                                     " does not fit its parameter (" + DescribeType(*refusesNumber->argumentType) +
                                     ")");
    return takesNothing;
}

// Handles to the objects a message goes to, taken before the first receiver runs, since a receiver
// may add or destroy objects. The lists are reused, one per nesting level (a receiver may send a
// message itself), so sending allocates nothing once they have grown. Main thread only.
template <class T>
class Snapshot {
public:
    // The first snapshot takes level 0 and one made while it lives takes level 1. A list is added
    // only when a level is reached for the first time. Snapshots must end in the reverse order of
    // their making, as locals do, or two would share a list.
    Snapshot() : level_(Depth()++) {
        if (level_ == Lists().size()) Lists().emplace_back();
    }
    ~Snapshot() {
        // Clearing keeps the vector's capacity for the next snapshot at this level.
        list().clear();
        --Depth();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    void Add(T* object) { list().emplace_back(object); }
    // Stays valid while deeper levels are added: a deque never moves its elements.
    std::vector<Ref<T>>& list() const { return Lists()[level_]; }

private:
    static std::deque<std::vector<Ref<T>>>& Lists() {
        static std::deque<std::vector<Ref<T>>> lists;
        return lists;
    }
    static size_t& Depth() {
        static size_t depth = 0;
        return depth;
    }
    size_t level_;
};

bool Deliver(GameObject& target, std::string_view methodName, const Any* value) {
    Snapshot<Component> components;
    for (size_t i = 0; i < target.componentCount(); ++i) components.Add(target.GetComponentAt(i));
    bool received = false;
    for (const Ref<Component>& ref : components.list()) {
        Component* component = ref.Get();
        // An earlier receiver may have destroyed this component, so the handle is resolved again
        // just before use, and the component must still belong to the target.
        if (!component || component->gameObject() != &target) continue;
        const TypeInfo* type = TypeRegistry::Of(typeid(*component));
        if (!type) continue;
        // Declared outside the call because the argument pointer may point into it until Invoke
        // returns.
        std::optional<Any> converted;
        const MethodInfo* method = Choose(type->FindMethods(methodName), value, methodName, converted);
        if (!method) continue;
        // Set before the call, so a receiver that throws still counts as one.
        received = true;
        // The converted number goes first, then the original value if the method takes an
        // argument. A method taking nothing gets null even when a value was sent.
        const Any* argument = converted                                            ? &*converted
                              : value && value->HasValue() && method->argumentType ? value
                                                                                   : nullptr;
        // The cast to void* gives the address of the most derived object, matching the type found
        // through typeid. Contain turns a throw into a message to log, so the remaining components
        // still get theirs.
        if (std::optional<std::string> failure =
                Contain([&] { method->Invoke(dynamic_cast<void*>(component), argument); }))
            Log::Error(detail::SourceName(component, methodName), *failure);
    }
    return received;
}

void ReportMissing(bool received, std::string_view methodName, SendMessageOptions options) {
    if (!received && options == SendMessageOptions::RequireReceiver)
        Log::Error("GameObject", "SendMessage " + std::string(methodName) + " has no receiver!");
}

// Parents receive before their children, depth first. The child list is taken after the object's
// own components have run, so children they add are included, while those added by a sibling's
// receiver are not. Inactive children are skipped with their subtrees, but the starting object is
// not checked.
void Broadcast(GameObject& object, std::string_view methodName, const Any* value, bool& received) {
    received |= Deliver(object, methodName, value);
    Snapshot<GameObject> children;
    Transform* transform = object.transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) children.Add(transform->GetChild(i)->gameObject());
    for (const Ref<GameObject>& child : children.list())
        if (GameObject* live = child.Get(); live && live->activeInHierarchy())
            Broadcast(*live, methodName, value, received);
}

}  // namespace

void GameObject::SendMessage(std::string_view methodName, SendMessageOptions options) {
    ReportMissing(Deliver(*this, methodName, nullptr), methodName, options);
}

void GameObject::SendMessage(std::string_view methodName, const Any& value, SendMessageOptions options) {
    ReportMissing(Deliver(*this, methodName, &value), methodName, options);
}

void GameObject::SendMessageUpwards(std::string_view methodName, const Any& value, SendMessageOptions options) {
    // The whole chain up to the root is fixed before the first delivery, so a receiver that
    // changes the parent does not alter the route. Inactive ancestors receive too, unlike inactive
    // children in a broadcast.
    Snapshot<GameObject> chain;
    for (Transform* at = transform_; at; at = at->parent()) chain.Add(at->gameObject());
    bool received = false;
    for (const Ref<GameObject>& link : chain.list())
        if (GameObject* live = link.Get()) received |= Deliver(*live, methodName, &value);
    ReportMissing(received, methodName, options);
}

void GameObject::BroadcastMessage(std::string_view methodName, const Any& value, SendMessageOptions options) {
    bool received = false;
    // Results from the whole tree gather in one flag, so a missing receiver is reported once, not
    // once per object.
    Broadcast(*this, methodName, &value, received);
    ReportMissing(received, methodName, options);
}

std::vector<GameObject*> GameObject::AllRootObjects() {
    std::vector<GameObject*> roots;
    AppendRootObjects(roots);
    return roots;
}

// Adds to what the vector already holds. The persistent scene's roots come last, so a name or tag
// search meets the other scenes' objects first.
void GameObject::AppendRootObjects(std::vector<GameObject*>& roots) {
    for (int32_t i = 0; i < SceneManager::sceneCount(); ++i)
        if (const detail::SceneData* scene = detail::FindScene(SceneManager::GetSceneAt(i).handle()))
            roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    if (detail::SceneData* persistent = detail::FindScene(detail::PersistentSceneHandle(false)))
        roots.insert(roots.end(), persistent->roots.begin(), persistent->roots.end());
}

namespace {

GameObject* FindByName(GameObject& object, std::string_view name) {
    // An inactive object ends the search of its branch, since nothing below it can be active in
    // the hierarchy.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    Transform* transform = object.transform();
    for (int32_t i = 0; i < transform->childCount(); ++i)
        if (GameObject* found = FindByName(*transform->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

// The visitor is passed by reference down the recursion, so its captured state is shared by the
// whole walk. Parents are visited before children.
template <class F>
void VisitActive(GameObject& object, F& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    Transform* transform = object.transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) VisitActive(*transform->GetChild(i)->gameObject(), visit);
}

}  // namespace

namespace {

// What Find finds, the engine's own lookups too (which are not noted).
GameObject* FindNamed(std::string_view name) {
    ScratchVector<GameObject*> roots;
    GameObject::AppendRootObjects(*roots);
    // A name without a slash matches at any depth, so "Lamp" can be found under any active root.
    // Any slash makes it a path from a root, so "/Lamp" matches root objects only.
    if (name.find('/') == std::string_view::npos) {
        for (GameObject* root : *roots)
            if (GameObject* found = FindByName(*root, name)) return found;
        return nullptr;
    }
    if (name.front() == '/') name.remove_prefix(1);
    size_t slash = name.find('/');
    // For "/Room/Desk/Lamp" the leading slash is gone by now, first is "Room" and rest is
    // "Desk/Lamp". For "Room/" the rest is empty and the root itself is the result.
    std::string_view first = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    for (GameObject* root : *roots) {
        // Several roots may share a name, so when the path fails under one, the next is tried.
        if (root->name() != first) continue;
        Transform* found = rest.empty() ? root->transform() : root->transform()->Find(rest);
        if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = FindNamed(name);
    // Only this public entry point reports lookups, misses included, with the return address to
    // tell which code asked.
    if (StrictContent::On()) StrictContent::Lookup("object", name, found, __builtin_return_address(0));
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    auto visit = [&](GameObject& object) {
        // The visitor cannot stop the walk, so the test on found keeps the first match while the
        // rest of that root's tree is passed; the loop below then leaves out the remaining roots.
        if (!found && object.CompareTag(tag)) found = &object;
    };
    for (GameObject* root : AllRootObjects()) {
        VisitActive(*root, visit);
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    auto visit = [&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
    };
    // Matches come out root by root, parents before children; with no match the vector is empty.
    for (GameObject* root : AllRootObjects()) VisitActive(*root, visit);
    return found;
}

}  // namespace engine
