/*
 * Turns the JSON text of a scene or prefab into a plan of plain data, and then makes live objects
 * from that plan as often as asked. Parser reads the text, splices placed prefabs into the same
 * flat object list and resolves references last, so the finished plan holds indexes and not
 * pointers. SceneFile shares that plan read-only, and Make walks it twice: first objects,
 * components and plain values, then the references. PrefabFile wraps a built template in a shared
 * pointer, and SceneFileSource finds a scene's text by name in bundles or resources. Both are
 * registered with the asset loaders and the SceneManager at start-up.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/StrictContent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Vector.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Both markers are negative so that they can share one integer with component indexes, which start
// at 0.
constexpr int32_t kGameObject = -1;
constexpr int32_t kTransform = -2;
// Deeper trees are refused: the scene tree's own walks recurse.
constexpr int32_t kMaxDepth = 200;
// Each prefab a prefab refers to is loaded inside the loading of the one that names it.
constexpr size_t kMaxPrefabNesting = 64;

// One component entry of the file. An empty `enabled` means the file gave no flag, and Make then
// leaves the component's own setting alone.
struct PlannedComponent {
    const TypeInfo* type = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldRead> fields;
};

// One object of the file, linked to others by index into Plan::objects. Transform parts the file
// did not give stay empty and are not applied; `place` is kept for messages raised at build time.
struct PlannedObject {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    int32_t layer = 0;
    std::optional<Vector3> localPosition, localEulerAngles, localScale;
    std::vector<PlannedComponent> components;
    int32_t transformEntry = -1;  // the component entry that replaces the transform
    int32_t parent = -1;
    std::vector<int32_t> children;
    std::string place;
};

// What one FileRef stands for: either an object outside the file (`external`, with `outside` set)
// or a pair of indexes into the plan. Indexes let the same plan serve many builds, each with its
// own objects.
struct RefTarget {
    int32_t object = -1;
    int32_t component = kGameObject;  // or kTransform, or an index into the object's components
    bool external = false;
    RefBase outside;
};

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

}  // namespace

// The result of parsing, never changed once Parse has returned it, so copies of a SceneFile share
// one. FileRef::index is a position in `refs`, which therefore must not be reordered.
struct SceneFile::Plan {
    std::string fileName;
    std::string homeBundle;
    std::vector<PlannedObject> objects;  // depth first: parents before their children
    std::vector<int32_t> tops;
    std::vector<RefTarget> refs;
    std::vector<std::shared_ptr<void>> keep;  // assets whose objects the file's references name
};

namespace {

// Serves one file: the constructor makes the plan, Parse fills it and hands it out. It passes
// itself to the ValueReaders as their FileScope, so references met in field values come back
// through AddRef and AddExternal.
class Parser final : public FileScope {
public:
    Parser(std::string fileName, std::string homeBundle) : plan_(std::make_shared<SceneFile::Plan>()) {
        plan_->fileName = std::move(fileName);
        plan_->homeBundle = std::move(homeBundle);
    }

    const std::string& fileName() const override { return plan_->fileName; }
    // Inside a placed prefab the innermost instance decides, so an asset named without a bundle is
    // looked for where that prefab came from. For a prefab out of the built-in resources this is
    // empty, even when the outer file has a bundle.
    const std::string& homeBundle() const override {
        return instances_.empty() ? plan_->homeBundle : instances_.back().homeBundle;
    }

    // Only notes the reference and reserves its slot. The path may name an object further down the
    // file, so it is looked up in ResolveRefs once everything is read.
    FileRef AddRef(std::string path, std::string component, std::type_index target, std::string place) override {
        // Inside a prefab instance a path starts at the prefab's root; the file's paths start at
        // its top objects.
        if (!instances_.empty()) {
            // Rewrites the prefab's root name to the instance's path. With root "Card" placed as
            // "Main/Cards", the path "Card/Icon" becomes "Main/Cards/Icon". The check for '/'
            // after the name keeps "CardBack" from matching "Card".
            const Instance& instance = instances_.back();
            if (path == instance.rootName || (path.size() > instance.rootName.size() &&
                                              path.compare(0, instance.rootName.size(), instance.rootName) == 0 &&
                                              path[instance.rootName.size()] == '/'))
                path = instance.fullPath + path.substr(instance.rootName.size());
        }
        // The slot number is the size before the next line grows `refs`, so it is the index of the
        // placeholder added there.
        pending_.push_back({std::move(path), std::move(component), target, std::move(place), plan_->refs.size()});
        plan_->refs.emplace_back();
        return FileRef{static_cast<int32_t>(plan_->refs.size() - 1)};
    }

    // The object is already known, so the slot is filled at once and never becomes pending. The
    // owner goes into `keep`, which holds it for as long as the plan lives.
    FileRef AddExternal(Object* object, std::shared_ptr<void> owner) override {
        RefTarget target;
        target.external = true;
        target.outside.SetObject(object);
        plan_->refs.push_back(std::move(target));
        plan_->keep.push_back(std::move(owner));
        return FileRef{static_cast<int32_t>(plan_->refs.size() - 1)};
    }

    // Reads the whole document into the plan, then resolves references; an error on the way leaves
    // as an exception and no plan is returned. Top objects start with parent -1 and depth 0.
    std::shared_ptr<const SceneFile::Plan> Parse(std::string_view text, bool prefab) {
        // The JSON reader stops at a NUL byte as at the end of the text: whatever follows would be
        // dropped unseen. No JSON text holds a raw NUL, so the file is refused instead.
        if (size_t nul = text.find('\0'); nul != std::string_view::npos)
            throw SceneFileError(plan_->fileName + ": a NUL byte at offset " + std::to_string(nul) +
                                 "; a file is one JSON document and nothing else");
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(text.begin(), text.end());
        } catch (const nlohmann::json::exception& e) {
            // The library's messages begin with a bracketed tag such as
            // "[json.exception.parse_error.101] "; what follows the first "] " is kept, or the
            // whole text if there is none.
            std::string what = e.what();
            size_t bracket = what.find("] ");
            throw SceneFileError(plan_->fileName + ": " +
                                 (bracket == std::string::npos ? what : what.substr(bracket + 2)));
        }
        ValueReader root(document, *this);
        if (prefab) {
            root.AllowKeys({"root"});
            ReadObject(root.Member("root"), -1, 0);
        } else {
            root.AllowKeys({"objects"});
            ValueReader objects = root.Member("objects");
            objects.ExpectArray();
            for (size_t i = 0; i < objects.size(); ++i) ReadObject(objects.Element(i), -1, 0);
        }
        // Has to come after the last object is read, because a reference may point forward in the
        // file.
        ResolveRefs();
        return plan_;
    }

private:
    // A prefab being read in place of an object: its root's own name, the path the instance takes
    // in this file, and the bundle its assets come from.
    struct Instance {
        // `fileName` is what the self-containment check compares. `rootName` is the name written
        // in the prefab, not the instance's, since the prefab's own references use it.
        std::string fileName;
        std::string rootName;
        std::string fullPath;
        std::string homeBundle;
    };

    // {"prefab": "bundle:Name", "name": ..., "active": ..., "transform": ...}: the prefab's objects
    // as if written here, the given values replacing its root's.
    int32_t ReadInstance(const ValueReader& reader, int32_t parent, int32_t depth) {
        // Tag, layer, components and children are not among the keys, so an instance can change
        // only its root's name, active flag and transform.
        reader.AllowKeys({"prefab", "name", "active", "transform"});
        ValueReader prefab = reader.Member("prefab");
        std::string bundleName;
        std::string fileName;
        std::optional<std::vector<uint8_t>> bytes;
        if (prefab.json().is_object()) {
            // {"resource": "path"}: a prefab of the built-in resources; its assets name their bundles.
            prefab.AllowKeys({"resource"});
            ValueReader path = prefab.Member("resource");
            const std::string& text = path.String();
            // A failed read comes back as text and is raised again through the reader, so the
            // message names the place in the file. A missing resource is a separate case, an empty
            // `body`.
            std::optional<std::string> body;
            if (std::optional<std::string> failure = Contain([&] { body = Resources::LoadText(text); }))
                path.Fail("resource " + Quoted(text) + " cannot be read: " + *failure);
            if (!body) path.Fail("no built-in resource " + Quoted(text));
            bytes.emplace(body->begin(), body->end());
            fileName = "resources/" + text;
        } else {
            const std::string& text = prefab.String();
            // "lobby:Card" gives bundle "lobby" and asset "Card". Plain "Card" takes the bundle of
            // the innermost instance or of the file, and is refused when that is empty.
            const size_t colon = text.find(':');
            bundleName = colon == std::string::npos ? homeBundle() : text.substr(0, colon);
            const std::string assetName = colon == std::string::npos ? text : text.substr(colon + 1);
            if (bundleName.empty()) prefab.Fail("name the bundle: \"bundle:" + assetName + "\"");
            // The loop does not stop at the first match, so among loaded bundles of one name the
            // last in the list wins, the end that SceneFileSource::Read treats as newest.
            std::shared_ptr<AssetBundle> bundle;
            for (const auto& loaded : AssetBundle::GetAllLoadedAssetBundles())
                if (loaded->name() == bundleName) bundle = loaded;
            if (!bundle) prefab.Fail("no loaded bundle is named " + Quoted(bundleName));
            if (std::optional<std::string> failure =
                    Contain([&] { bytes = bundle->ReadAsset(assetName, "GameObject"); }))
                prefab.Fail("prefab " + Quoted(text) + " cannot be read: " + *failure);
            if (!bytes) prefab.Fail("bundle " + Quoted(bundleName) + " has no prefab " + Quoted(assetName));
            fileName = bundleName + ":" + assetName;
        }
        // Compares only with prefabs still open around this one: A inside B inside A is refused,
        // while two instances of A side by side are fine because the first has been popped.
        for (const Instance& open : instances_)
            if (open.fileName == fileName) prefab.Fail("the prefab " + Quoted(fileName) + " contains itself");
        // Needed beside the object depth limit, because a prefab's root is read at the same depth
        // as the instance it replaces.
        if (instances_.size() >= kMaxPrefabNesting)
            prefab.Fail("prefabs nest deeper than " + std::to_string(kMaxPrefabNesting) + " levels");

        std::string_view body(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (body.find('\0') != std::string_view::npos) prefab.Fail("prefab " + Quoted(fileName) + " holds a NUL byte");
        // Prefabs nested in this one add to `documents_` while this text is still being read. The
        // unique_ptr keeps each document at one address when the vector grows.
        auto& document = *documents_.emplace_back(std::make_unique<nlohmann::json>());
        try {
            document = nlohmann::json::parse(body.begin(), body.end());
        } catch (const nlohmann::json::exception& e) {
            prefab.Fail("prefab " + Quoted(fileName) + ": " + e.what());
        }
        // The place continues from the outer file, for example
        // "root.children[0].prefab(lobby:Card)", so an error shows both where the prefab was
        // placed and which file is wrong.
        ValueReader file(document, *this, reader.place() + ".prefab(" + fileName + ")");
        file.AllowKeys({"root"});
        ValueReader root = file.Member("root");
        if (!root.json().is_object() || !root.Has("name")) root.Fail("a prefab's root needs a name");
        const std::string rootName = root.Member("name").String();
        const std::string name = reader.Has("name") ? reader.Member("name").String() : rootName;
        // `path_` is the path of the enclosing object: under "Main" the name "Cards" gives
        // "Main/Cards", and at the top it is just "Cards".
        std::string fullPath = path_.empty() ? name : path_ + "/" + name;
        // Must be on the stack before ReadObject, since AddRef and homeBundle look at the last
        // entry, and off it again before the outer file goes on.
        instances_.push_back({fileName, rootName, std::move(fullPath), std::move(bundleName)});
        renameNext_ = name;
        const int32_t index = ReadObject(root, parent, depth);
        instances_.pop_back();

        // The overrides come after the prefab's root has been read, so they win over its values.
        // The object is fetched by index because reading it may have moved the vector's storage.
        PlannedObject& object = plan_->objects[static_cast<size_t>(index)];
        if (reader.Has("active")) object.active = reader.Member("active").Bool();
        if (reader.Has("transform")) ReadTransform(reader.Member("transform"), object);
        return index;
    }

    static void ReadTransform(const ValueReader& transform, PlannedObject& object) {
        transform.AllowKeys({"localPosition", "localEulerAngles", "localScale"});
        auto vector = [&](const char* key, std::optional<Vector3>& out) {
            // Absent keys leave `out` as it was. An instance that gives only "localPosition"
            // therefore keeps the rotation and scale read from the prefab.
            if (transform.Has(key)) out = transform.Member(key).ReadNow<Vector3>();
        };
        vector("localPosition", object.localPosition);
        vector("localEulerAngles", object.localEulerAngles);
        vector("localScale", object.localScale);
    }

    // A reference waiting for its target. `target` is the class the field refers to, `component`
    // the type named in the file or empty, and `slot` the entry of Plan::refs to fill.
    struct Pending {
        std::string path;
        std::string component;
        std::type_index target;
        std::string place;
        size_t slot;
    };

    // Adds the object before its children, so a parent's index is always lower than its
    // children's; Make and MarkUnsetRefs both rely on that. Returns the index in Plan::objects.
    int32_t ReadObject(const ValueReader& reader, int32_t parent, int32_t depth) {
        // Top objects have depth 0, so depth 200 is still accepted and 201 is refused.
        if (depth > kMaxDepth) reader.Fail("objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        // Has to precede the key check below, because an instance accepts a different set of keys.
        if (reader.json().is_object() && reader.Has("prefab")) return ReadInstance(reader, parent, depth);
        reader.AllowKeys({"name", "active", "tag", "layer", "transform", "components", "children"});
        PlannedObject object;
        object.name = reader.Member("name").String();
        // The exchange empties `renameNext_`, so the name goes to one object and the children read
        // after it keep their own.
        if (renameNext_) object.name = *std::exchange(renameNext_, std::nullopt);
        if (reader.Has("active")) object.active = reader.Member("active").Bool();
        if (reader.Has("tag")) object.tag = reader.Member("tag").String();
        // The reader limits the number to 0 through 31, so the cast cannot lose anything.
        if (reader.Has("layer")) object.layer = static_cast<int32_t>(reader.Member("layer").Integer(0, 31));
        if (reader.Has("transform")) ReadTransform(reader.Member("transform"), object);
        object.parent = parent;
        object.place = reader.place();
        const auto index = static_cast<int32_t>(plan_->objects.size());
        // From here on the object is reached by index only, as reading components and children can
        // reallocate the list.
        plan_->objects.push_back(std::move(object));
        // An instance passes its parent on to its prefab's root, so a prefab placed at the top of
        // a scene is listed here as well.
        if (parent < 0) plan_->tops.push_back(index);

        if (reader.Has("components")) {
            ValueReader components = reader.Member("components");
            components.ExpectArray();
            for (size_t i = 0; i < components.size(); ++i) ReadComponent(components.Element(i), index);
        }
        if (reader.Has("children")) {
            ValueReader children = reader.Member("children");
            children.ExpectArray();
            // The old length is enough to undo the append: "Main" grows to "Main/Panel" while the
            // children are read and is then cut back to "Main".
            const size_t outer = path_.size();
            // Used up by the next line. The reference would not survive the loop, where new
            // objects can move the storage.
            const std::string& name = plan_->objects[static_cast<size_t>(index)].name;
            path_ += path_.empty() ? name : "/" + name;
            for (size_t i = 0; i < children.size(); ++i) {
                int32_t child = ReadObject(children.Element(i), index, depth + 1);
                // The parent is looked up anew for each child, since the ReadObject call above may
                // have moved it.
                plan_->objects[static_cast<size_t>(index)].children.push_back(child);
            }
            path_.resize(outer);
        }
        return index;
    }

    // Checks the type first, because the enabled flag and the fields are read against it. The
    // component joins the object only when all its values have been read.
    void ReadComponent(const ValueReader& reader, int32_t objectIndex) {
        reader.AllowKeys({"type", "enabled", "fields"});
        ValueReader typeName = reader.Member("type");
        const TypeInfo* type = TypeRegistry::Find(typeName.String());
        if (!type) typeName.Fail("unknown type " + Quoted(typeName.String()));
        if (!type->IsComponent()) typeName.Fail(Quoted(type->FullName()) + " is not a component that can be added");
        // Only the plain Transform is refused. A subclass passes and takes the place of the
        // object's transform, at most once per object.
        if (type == TypeRegistry::Of<Transform>())
            typeName.Fail("an object's Transform takes its values from \"transform\"");
        const bool isTransform = type->IsA<Transform>();
        if (isTransform && plan_->objects[static_cast<size_t>(objectIndex)].transformEntry >= 0)
            typeName.Fail("an object has one transform");

        PlannedComponent component;
        component.type = type;
        if (reader.Has("enabled")) {
            // Only a Behaviour has the flag, so even "enabled": true on another component is an
            // error and is not dropped silently.
            ValueReader enabled = reader.Member("enabled");
            if (!type->IsA<Behaviour>()) enabled.Fail(type->FullName() + " has no enabled flag");
            component.enabled = enabled.Bool();
        }
        if (reader.Has("fields")) component.fields = ReadFields(reader.Member("fields"), *type);
        PlannedObject& object = plan_->objects[static_cast<size_t>(objectIndex)];
        // The size before the push is the index the component is about to get.
        if (isTransform) object.transformEntry = static_cast<int32_t>(object.components.size());
        object.components.push_back(std::move(component));
    }

    // Uses the place stored with the reference, as these errors arise after the readers of the
    // fields are gone.
    [[noreturn]] void Fail(const Pending& pending, const std::string& reason) const {
        throw SceneFileError(plan_->fileName + ": " + pending.place + ": " + reason);
    }

    // Follows the path one name at a time: "Main/Cards" is looked up among the top objects first,
    // then among the children of "Main". Returns the object's index or throws.
    int32_t FindPath(const Pending& pending) const {
        const std::string& path = pending.path;
        const std::vector<int32_t>* level = &plan_->tops;
        int32_t found = -1;
        size_t start = 0;
        while (true) {
            size_t slash = path.find('/', start);
            std::string_view name =
                std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            // An empty name comes from an empty path, a leading or trailing slash, or two slashes
            // in a row, as in "Main//Icon".
            if (name.empty()) Fail(pending, "bad reference path " + Quoted(path));
            found = -1;
            for (int32_t candidate : *level) {
                if (plan_->objects[static_cast<size_t>(candidate)].name == name) {
                    found = candidate;
                    // Stopping here makes the first of several siblings with one name the target.
                    break;
                }
            }
            if (found < 0) Fail(pending, "no object at " + Quoted(path) + " in this file");
            if (slash == std::string::npos) return found;
            level = &plan_->objects[static_cast<size_t>(found)].children;
            start = slash + 1;
        }
    }

    // Which of the object's components a reference of `pending.target` names.
    int32_t FindComponent(const Pending& pending, int32_t objectIndex) const {
        // A field that refers to plain Object means the GameObject when no component is named, but
        // unlike a GameObject field it may name one.
        const bool toObject = pending.target == typeid(GameObject) || pending.target == typeid(Object);
        if (pending.component.empty()) {
            if (toObject) return kGameObject;
            if (pending.target == typeid(Transform)) return kTransform;
        } else if (pending.target == typeid(GameObject)) {
            Fail(pending, "a GameObject reference takes no \"component\"");
        }
        const TypeInfo* target = TypeRegistry::Of(pending.target);
        if (!target)
            Fail(pending,
                 "references to " + DescribeType(pending.target) + " cannot be read (the class is not registered)");
        // Without a named type the field's own class is looked for. A named one must be that class
        // or derive from it, or the field could not hold the result.
        const TypeInfo* wanted = pending.component.empty() ? target : TypeRegistry::Find(pending.component);
        if (!wanted) Fail(pending, "unknown type " + Quoted(pending.component));
        if (!wanted->IsA(*target)) Fail(pending, wanted->FullName() + " is not a " + target->FullName());
        const TypeInfo* transform = TypeRegistry::Of<Transform>();
        // Asking for Transform itself gives whatever transform the object ends up with, including
        // a subclass that replaces the plain one.
        if (wanted == transform) return kTransform;
        const PlannedObject& object = plan_->objects[static_cast<size_t>(objectIndex)];
        // Takes the first entry in file order that is, or derives from, the wanted type.
        for (size_t i = 0; i < object.components.size(); ++i)
            if (object.components[i].type->IsA(*wanted)) return static_cast<int32_t>(i);
        // The plain transform has no entry in the list, so a request for one of its base classes
        // falls back to it here. When an entry replaces the transform, the loop above has already
        // met it.
        if (transform && object.transformEntry < 0 && transform->IsA(*wanted)) return kTransform;
        Fail(pending, Quoted(pending.path) + " has no " + wanted->FullName());
    }

    void ResolveRefs() {
        // Slots filled by AddExternal have no pending entry and are left as they are.
        for (const Pending& pending : pending_) {
            RefTarget& target = plan_->refs[pending.slot];
            target.object = FindPath(pending);
            target.component = FindComponent(pending, target.object);
        }
    }

    // Handed out by Parse as a pointer to const.
    std::shared_ptr<SceneFile::Plan> plan_;
    std::vector<Pending> pending_;
    std::vector<Instance> instances_;
    std::vector<std::unique_ptr<nlohmann::json>> documents_;  // prefab texts, read while their objects are
    std::string path_;                                        // the path of the object whose children are read
    std::optional<std::string> renameNext_;                   // an instance's name for its prefab's root
};

// The live objects of a single Make call, held in the order of the plan so that a planned index
// finds its object or component. It keeps a reference to the plan, which must outlive it.
class Built final : public BuiltObjects {
public:
    explicit Built(const SceneFile::Plan& plan)
        : plan_(plan), objects(plan.objects.size()), components(plan.objects.size()) {}

    // Valid for the late pass only: before that, objects and components further down the plan are
    // still null here. A negative index means a reference to nothing.
    Object* Resolve(FileRef ref) const override {
        if (ref.index < 0) return nullptr;
        const RefTarget& target = plan_.refs[static_cast<size_t>(ref.index)];
        if (target.external) return target.outside.GetObject();
        GameObject* object = objects[static_cast<size_t>(target.object)];
        if (target.component == kGameObject) return object;
        if (target.component == kTransform) return object->transform();
        return components[static_cast<size_t>(target.object)][static_cast<size_t>(target.component)];
    }

    const SceneFile::Plan& plan_;
    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;
};

// In the strict content mode every single reference of a built component that the file left naming
// nothing is marked with its field, object and file, so that a step reading it is noted.
void MarkUnsetRefs(const SceneFile::Plan& plan, const Built& built) {
    // One forward pass is enough, because a parent's path is complete before its children ask for
    // it.
    std::vector<std::string> paths(plan.objects.size());
    for (size_t i = 0; i < plan.objects.size(); ++i) {
        const PlannedObject& planned = plan.objects[i];
        paths[i] = planned.parent < 0 ? planned.name : paths[static_cast<size_t>(planned.parent)] + "/" + planned.name;
    }
    for (size_t i = 0; i < plan.objects.size(); ++i) {
        for (size_t c = 0; c < plan.objects[i].components.size(); ++c) {
            Component* component = built.components[i][c];
            const TypeInfo* type = plan.objects[i].components[c].type;
            if (!component || !type) continue;
            const std::string& full = type->FullName();
            // "Game.Spinner" becomes "Spinner". A name without a dot stays whole, since npos + 1
            // wraps to 0.
            const std::string typeName = full.substr(full.rfind('.') + 1);
            // A dynamic_cast to void* gives the start of the most derived object, which can differ
            // from the Component pointer. Make passes the same kind of address to Apply.
            void* self = dynamic_cast<void*>(component);
            for (const FieldInfo& field : type->AllFields()) {
                // Lists of references are left out; only single ones are marked.
                if (!field.HoldsRefs() || field.refList) continue;
                field.VisitRefs(self, [&](RefBase& ref) {
                    if (ref.IsUnassigned())
                        ref.MarkLeftUnset(typeName + "." + field.name + " of " + paths[i] + " in " + plan.fileName);
                });
            }
        }
    }
}

// Turns a null result into an exception, so that Make cleans up and reports it like any other
// failure.
Component* Attach(const TypeInfo& type, GameObject& object) {
    Component* component = type.AddTo(object);
    if (!component) throw std::runtime_error("cannot add " + type.FullName());
    return component;
}

}  // namespace

// The Parser lasts for this call only; the SceneFile keeps just the plan.
SceneFile SceneFile::ParseScene(std::string_view text, std::string fileName, std::string homeBundle) {
    return SceneFile(Parser(std::move(fileName), std::move(homeBundle)).Parse(text, false));
}

SceneFile SceneFile::ParsePrefab(std::string_view text, std::string fileName, std::string homeBundle) {
    return SceneFile(Parser(std::move(fileName), std::move(homeBundle)).Parse(text, true));
}

const std::string& SceneFile::fileName() const { return plan_->fileName; }
// Counts the objects of placed prefabs too, as they are spliced into the same list.
size_t SceneFile::objectCount() const { return plan_->objects.size(); }

std::vector<GameObject*> SceneFile::Build() const { return Make(false); }

// A prefab plan has a single top object, so the first one is its root.
GameObject* SceneFile::BuildTemplate() const {
    std::vector<GameObject*> tops = Make(true);
    return tops.empty() ? nullptr : tops.front();
}

// Makes every object with its components and plain values, then sets the references. If anything
// fails, the top objects made so far are destroyed and the error is thrown with its place in the
// file.
std::vector<GameObject*> SceneFile::Make(bool asTemplate) const {
    const Plan& plan = *plan_;
    // Open for the whole call, so hooks wait until both passes are done. On failure the objects
    // are destroyed while it is still open.
    ConstructionScope construction;
    Built built(plan);
    // Held as Refs, not raw pointers, so that a top object already gone is seen as null and not
    // destroyed twice.
    std::vector<Ref<GameObject>> tops;
    // These positions live outside the lambdas so that the error branch can tell how far the work
    // had come.
    size_t objectAt = 0, componentAt = 0;
    const FieldInfo* fieldAt = nullptr;

    // Run twice per object. The early pass gets no resolver; the late one passes `built`, which by
    // then holds every object and component.
    auto setFields = [&](bool late) {
        const PlannedObject& planned = plan.objects[objectAt];
        for (componentAt = 0; componentAt < planned.components.size(); ++componentAt) {
            void* self = dynamic_cast<void*>(built.components[objectAt][componentAt]);
            for (const FieldRead& field : planned.components[componentAt].fields) {
                if (late != field.IsLate()) continue;
                // Set before Apply, so that a value that fails to apply is reported with its
                // field's name.
                fieldAt = field.field;
                field.Apply(self, late ? &built : nullptr);
            }
        }
        // Cleared so that a later failure outside any field does not name this one.
        fieldAt = nullptr;
    };

    const std::optional<std::string> failure = Contain([&] {
        for (objectAt = 0; objectAt < plan.objects.size(); ++objectAt) {
            const PlannedObject& planned = plan.objects[objectAt];
            const bool top = planned.parent < 0;
            GameObject* object =
                top && asTemplate ? GameObject::CreateTemplate(planned.name) : GameObject::Create(planned.name);
            // The parent is already in `built`, since the plan lists it first.
            if (top)
                tops.emplace_back(object);
            else
                object->transform()->SetParent(built.objects[static_cast<size_t>(planned.parent)]->transform(), false);
            built.objects[objectAt] = object;
            object->SetTag(planned.tag);
            object->SetLayer(planned.layer);
            object->SetActive(planned.active);

            std::vector<Component*>& components = built.components[objectAt];
            components.assign(planned.components.size(), nullptr);
            // The replacing transform is attached before the others and before object->transform()
            // is read below; otherwise position, rotation and scale would go to the transform
            // being replaced.
            if (planned.transformEntry >= 0) {
                componentAt = static_cast<size_t>(planned.transformEntry);
                components[componentAt] = Attach(*planned.components[componentAt].type, *object);
            }
            Transform* transform = object->transform();
            if (planned.localPosition) transform->SetLocalPosition(*planned.localPosition);
            if (planned.localEulerAngles) transform->SetLocalEulerAngles(*planned.localEulerAngles);
            if (planned.localScale) transform->SetLocalScale(*planned.localScale);
            for (componentAt = 0; componentAt < planned.components.size(); ++componentAt) {
                const PlannedComponent& entry = planned.components[componentAt];
                // The slot of the transform entry is already filled, and this test keeps it from
                // being added a second time.
                if (!components[componentAt]) components[componentAt] = Attach(*entry.type, *object);
                if (entry.enabled)
                    if (auto* behaviour = dynamic_cast<Behaviour*>(components[componentAt]))
                        behaviour->SetEnabled(*entry.enabled);
            }
            // Runs after the "transform" values, so the fields of a RectTransform entry have the
            // last word.
            setFields(false);
        }
        // References last, once every object they may name exists.
        for (objectAt = 0; objectAt < plan.objects.size(); ++objectAt) setFields(true);
    });
    if (failure) {
        const std::string& reason = *failure;
        for (const Ref<GameObject>& top : tops)
            if (GameObject* live = top.Get()) Object::DestroyImmediate(live);
        std::string place = objectAt < plan.objects.size() ? plan.objects[objectAt].place : std::string();
        // The indexes can stand past the end when the failure was outside a component, and then
        // only the object's place is given. Otherwise the text grows, for example, from "root" to
        // "root.components[0].fields.speed".
        if (objectAt < plan.objects.size() && componentAt < plan.objects[objectAt].components.size()) {
            place += ".components[" + std::to_string(componentAt) + "]";
            if (fieldAt) place += ".fields." + fieldAt->name;
        }
        throw SceneFileError(plan.fileName + ": " + place + ": " + reason);
    }
    // Done only after the late pass, when a reference still unassigned is one the file did not
    // set.
    if (StrictContent::On()) MarkUnsetRefs(plan, built);
    std::vector<GameObject*> made;
    for (const Ref<GameObject>& top : tops) made.push_back(top.Get());
    return made;
}

std::shared_ptr<GameObject> PrefabFile::Load(std::string_view text, std::string fileName, std::string homeBundle) {
    // Files being loaded on this thread, outermost first: a prefab that contains itself, or a chain
    // deeper than the stack can take, is refused rather than recursed into.
    static thread_local std::vector<std::string> loading;
    // Gives, for example, "lobby:A -> lobby:B -> lobby:A". It reads `fileName` by reference, so it
    // has to be called before that string is moved into ParsePrefab.
    auto chain = [&] {
        std::string names;
        for (const std::string& name : loading) names += name + " -> ";
        return names + fileName;
    };
    // Covers prefabs loaded as assets for fields, where parsing one file calls Load for the next.
    // Prefabs placed as objects are checked in ReadInstance instead.
    if (std::find(loading.begin(), loading.end(), fileName) != loading.end())
        throw SceneFileError(fileName + ": the prefab refers to itself: " + chain());
    if (loading.size() >= kMaxPrefabNesting)
        throw SceneFileError(fileName + ": prefabs nest deeper than " + std::to_string(kMaxPrefabNesting) +
                             " levels: " + chain());
    loading.push_back(fileName);
    // Removes the name on every way out, exceptions included; a name left behind would make the
    // next load of that prefab on this thread look like a cycle.
    struct Pop {
        ~Pop() { loading.pop_back(); }
    } pop;
    SceneFile file = SceneFile::ParsePrefab(text, std::move(fileName), std::move(homeBundle));
    GameObject* root = file.BuildTemplate();
    // The deleter goes through a Ref, so a template that was destroyed earlier is not destroyed
    // again. Capturing `file` keeps the plan, and the assets it holds, alive as long as the
    // template.
    return std::shared_ptr<GameObject>(root, [ref = Ref<GameObject>(root), file](GameObject*) {
        if (GameObject* live = ref.Get()) Object::DestroyImmediate(live);
    });
}

std::optional<SceneFileSource::Text> SceneFileSource::Read(std::string_view name) {
    // Several loaded bundles may hold a scene of one name (every game's entry scene has the same
    // one): the newest is the one its loader has just asked for.
    const auto bundles = AssetBundle::GetAllLoadedAssetBundles();
    for (auto it = bundles.rbegin(); it != bundles.rend(); ++it) {
        const auto& bundle = *it;
        if (!bundle->ContainsScene(name)) continue;
        // A bundle that lists the scene but gives no bytes is passed over, and the search goes on
        // with the next older one.
        if (auto bytes = bundle->ReadScene(name))
            return Text{std::string(bytes->begin(), bytes->end()), bundle->name() + ":" + std::string(name),
                        bundle->name()};
    }
    // The name "lobby" becomes "scenes/lobby.scene.json". The home bundle stays empty, so asset
    // references in such a scene have to name their bundle.
    const std::string path = "scenes/" + std::string(name) + ".scene.json";
    if (auto text = Resources::LoadText(path)) return Text{std::move(*text), "resources/" + path, std::string()};
    return std::nullopt;
}

// Looks in the same places as Read without loading the text, so the order of the bundles does not
// matter here.
bool SceneFileSource::HasScene(std::string_view name) const {
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->ContainsScene(name)) return true;
    return Resources::Exists("scenes/" + std::string(name) + ".scene.json");
}

// Reading and parsing happen now, so a missing or faulty file throws before the returned function
// is ever called. That function owns a copy of the SceneFile and needs neither the text nor the
// bundle's bytes.
std::function<void(Scene&)> SceneFileSource::PrepareScene(std::string_view name) {
    std::optional<Text> file = Read(name);
    if (!file) throw std::runtime_error("no loaded bundle or built-in resource has it");
    SceneFile scene = SceneFile::ParseScene(file->text, std::move(file->fileName), std::move(file->homeBundle));
    return [scene](Scene&) { scene.Build(); };
}

void SceneFileSource::BuildScene(std::string_view name, Scene& scene) { PrepareScene(name)(scene); }

namespace {

// The value itself carries no meaning; initialising it runs the lambda, which registers the prefab
// loader and the scene source during static initialisation.
const bool kRegistered = [] {
    AssetLoaders::Register<GameObject>("GameObject", [](const AssetSource& source) {
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
        // Bundle "lobby" with asset "Card" gives "lobby:Card", the same form ReadInstance builds,
        // so messages name a prefab alike on both routes.
        std::string fileName =
            source.bundleName.empty() ? source.assetName : source.bundleName + ":" + source.assetName;
        return PrefabFile::Load(text, std::move(fileName), source.bundleName);
    });
    SceneManager::SetSceneFileSource(std::make_shared<SceneFileSource>());
    return true;
}();

}  // namespace

}  // namespace engine
