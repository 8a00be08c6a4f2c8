/*
 * Gives every engine object its identity and carries out destruction requests and deep copies.
 * Each constructor takes a slot and a fresh id in the shared slot table, and weak handles test
 * against that pair, so clearing the slot is what turns them null. Instantiate copies a tree in
 * two passes: CopyTree builds the objects and records which copy belongs to which source, then
 * RemapRefs redirects references using that finished map. All of it shares unlocked tables and
 * belongs on the main thread.
 */
#include "engine/object/Object.h"

#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"

#include <unordered_map>

namespace engine {

namespace detail {

namespace {
// The free slots form a linked list inside freeNext, which runs parallel to the slot table. Slot 0
// is never handed out, so 0 can end the list. Ids start at 1 because handles treat 0 and below as
// naming nothing.
struct IdSource {
    int32_t nextId = 1;
    uint32_t freeHead = 0;  // 0: none
    std::vector<uint32_t> freeNext;
};
IdSource& Ids() {
    static IdSource* ids = new IdSource();
    return *ids;
}
}  // namespace

}  // namespace detail

Object::Object() { Register(); }
Object::Object(std::string name) : name_(std::move(name)) { Register(); }
Object::Object(const Object& other) : name_(other.name_), hideFlags_(other.hideFlags_) { Register(); }
Object::~Object() { Unregister(); }

// Reuses the most recently freed slot, else grows the table. The first object gets slot 1 and id
// 1; if it goes, the next one gets slot 1 again but id 2, so an old handle holding (1, 1) no
// longer matches.
void Object::Register() {
    MainThread::Check("Object::Object");
    auto& slots = detail::ObjectSlots();
    auto& ids = detail::Ids();
    id_ = ids.nextId++;
    if (ids.freeHead != 0) {
        slot_ = ids.freeHead;
        ids.freeHead = ids.freeNext[slot_];
    } else {
        slot_ = static_cast<uint32_t>(slots.size());
        slots.push_back({});
        ids.freeNext.resize(slots.size(), 0);
    }
    slots[slot_] = {this, id_};
    registered_ = true;
}

// The flag makes a second call harmless, so an object may leave the table before its destructor
// runs.
void Object::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& slots = detail::ObjectSlots();
    auto& ids = detail::Ids();
    slots[slot_] = {};
    ids.freeNext[slot_] = ids.freeHead;
    ids.freeHead = slot_;
}

// Only queues the request: at time 10 a delay of 2.5 is due at 12.5, and a negative delay counts
// as 0. The queue holds a weak handle, so an object destroyed earlier by other means reads as null
// there.
void Object::Destroy(Object* object, float delay) {
    if (!object || !object->registered_) return;
    double wait = delay > 0 ? static_cast<double>(delay) : 0.0;
    detail::World::Get().deferred.push_back({RefBase(), detail::TheTime().time + wait, false});
    detail::World::Get().deferred.back().object.SetObject(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->registered_) return;
    Lifecycle::DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->registered_) return;
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    // A component stands for its GameObject; an object that is neither is ignored.
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
    if (!gameObject) return;
    if (gameObject->transform()->parent()) {
        Log::Warning("Object", "DontDestroyOnLoad only works for root GameObjects ('" + gameObject->name() + "')");
        return;
    }
    SceneManager::MoveToPersistentScene(gameObject);
}

namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

GameObject* CopyTree(const GameObject& source, Transform* parentCopy, CopyMap& copies) {
    GameObject* copy = GameObject::Create(source.name());
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    copy->SetHideFlags(source.hideFlags());
    copy->SetActive(source.activeSelf());
    copies[&source] = copy;

    const Transform& sourceTransform = *source.transform();
    // A transform of a derived class has to be cloned through its type record. If that fails, the
    // copy goes on with the transform it has.
    if (typeid(sourceTransform) != typeid(Transform)) {
        const TypeInfo* type = TypeRegistry::Of(typeid(sourceTransform));
        if (!type || !type->CloneTo(sourceTransform, *copy))
            Log::Error("Object", "Instantiate: " + detail::TypeName(sourceTransform) + " cannot be copied");
    }
    // Fetched after the clone step, so the values and the map entry go to the transform the copy
    // ends up with.
    Transform* transform = copy->transform();
    transform->SetLocalPosition(sourceTransform.localPosition());
    transform->SetLocalEulerAngles(sourceTransform.localEulerAngles());
    transform->SetLocalScale(sourceTransform.localScale());
    copies[&sourceTransform] = transform;
    if (parentCopy) transform->SetParent(parentCopy, false);

    for (size_t i = 0; i < source.componentCount(); ++i) {
        const Component* component = source.GetComponentAt(i);
        if (component == &sourceTransform) continue;
        const TypeInfo* type = TypeRegistry::Of(typeid(*component));
        Component* cloned = type ? type->CloneTo(*component, *copy) : nullptr;
        if (!cloned) {
            Log::Error("Object", "Instantiate: " + detail::TypeName(*component) +
                                     " cannot be copied (not registered, or not copy-constructible)");
            // Without a map entry, references to this component from inside the copy keep pointing
            // at the original's.
            continue;
        }
        copies[component] = cloned;
    }
    for (int32_t i = 0; i < sourceTransform.childCount(); ++i)
        CopyTree(*sourceTransform.GetChild(i)->gameObject(), transform, copies);
    return copy;
}

// Runs after the whole tree is copied, since a field may refer to an object that comes later in
// it. A reference to a copied child finds its entry and moves to the copy; one to an outside
// object finds none and stays.
void RemapRefs(const CopyMap& copies) {
    for (const auto& [source, copy] : copies) {
        auto* component = dynamic_cast<Component*>(copy);
        if (!component) continue;
        const TypeInfo* type = TypeRegistry::Of(typeid(*component));
        if (!type) continue;
        // Field access needs the address of the most derived object, which need not equal the
        // Component pointer.
        void* self = dynamic_cast<void*>(component);
        for (const FieldInfo& field : type->AllFields()) {
            if (!field.HoldsRefs()) continue;
            field.VisitRefs(self, [&copies](RefBase& ref) {
                auto found = copies.find(ref.GetObject());
                if (found != copies.end()) ref.SetObject(found->second);
            });
        }
    }
}

}  // namespace

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    if (!original.registered_) {
        Log::Error("Object", "Instantiate: the original has been destroyed");
        return nullptr;
    }
    // Holds back Awake and OnEnable until references, name and parent are set; they run as this
    // scope closes, unless an outer one is open.
    ConstructionScope construction;
    CopyMap copies;
    GameObject* copy = CopyTree(original, nullptr, copies);
    copy->SetName(original.name() + "(Clone)");
    RemapRefs(copies);
    // Attached only after copying, so a parent inside the original does not make CopyTree walk
    // into its own output.
    if (parent) copy->transform()->SetParent(parent, instantiateInWorldSpace);
    return copy;
}

}  // namespace engine
