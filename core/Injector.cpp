/*
 * Fills the tagged fields of reflected objects from the merged binding map, creating the objects
 * they need. A static call obtains the current container through instance(), which on first use
 * reads the map, injects the container itself and then raises the ready event. InjectObject
 * follows the steps PlanFor worked out for the class: object fields go to GetShared or NewObject,
 * which inject what they make in turn, and value fields are looked up by path and converted from
 * text. The current container and the ready event are process-wide, while shared objects and the
 * map belong to one container.
 */
#include "core/Injector.h"

#include "core/ISetup.h"
#include "core/InjectAttribute.h"
#include "core/InjectSettingContainer.h"
#include "core/PrimitiveMapNotDeclareException.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetParse.h"
#include "engine/runtime/ScopeExit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <typeindex>

ENGINE_TYPE(Injector, "Injector") {
    type.Field("parser", &Injector::parser, {{"inject"}})
        .Field("logger", &Injector::logger, {{"inject-as-value"}})
        .Field("plugins", &Injector::plugins, {{"inject-as-value"}});
}

namespace {

// depth_ starts at 0, so 64 nested makes pass and the 65th throws. When a field asked for that
// object, the InjectObject call filling the field catches and logs the error, and the outer
// objects are still completed.
constexpr int kMaxDepth = 64;
constexpr const char* kNotSetup = "[Injector] InjectMap not setup!";

// ---- text conversions, with the invariant number conventions ----

[[noreturn]] void FormatError(std::string_view text, std::string_view kind) {
    throw engine::FormatException("Input string was not in a correct format: \"" + std::string(text) + "\" as " +
                                  std::string(kind));
}

// The narrow integer kinds are read as 32-bit ones and then checked against their own range.
template <class I>
I ParseNarrow(std::string_view text, std::string_view kind) {
    int64_t wide = 0;
    // Two statements, not one conditional: a conditional's common type of int32_t and uint32_t is
    // unsigned, which would wrap a negative value before the range check.
    if constexpr (std::is_signed_v<I>)
        wide = engine::NetParse::ParseInt32(text);
    else
        wide = engine::NetParse::ParseUInt32(text);
    // The 64-bit variable holds both 32-bit ranges unchanged, so the check sees the true number:
    // 300 read for uint8_t exceeds 255 and throws rather than being cut to 44 by the cast.
    if (wide < std::numeric_limits<I>::min() || wide > std::numeric_limits<I>::max())
        throw engine::OverflowException("Value was either too large or too small for " + std::string(kind) + ".");
    return static_cast<I>(wide);
}

bool ParseBool(std::string_view text) {
    std::string_view s = engine::Trim(text);
    // std::tolower is not defined for negative char values, hence the casts. The whole trimmed
    // text must match, so TRUE is accepted while 1 and yes end in FormatError.
    auto equalsNoCase = [&](std::string_view word) {
        return s.size() == word.size() && std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (equalsNoCase("True")) return true;
    if (equalsNoCase("False")) return false;
    FormatError(text, "System.Boolean");
}

template <class V>
V Convert(const std::string& text);

template <>
bool Convert<bool>(const std::string& t) {
    return ParseBool(t);
}
template <>
char Convert<char>(const std::string& t) {
    // The text is not trimmed, so a single space is a valid value. Length counts bytes: a
    // character that UTF-8 encodes in two bytes is refused, as is empty text.
    if (t.size() != 1) FormatError(t, "System.Char");
    return t[0];
}
template <>
int8_t Convert<int8_t>(const std::string& t) {
    return ParseNarrow<int8_t>(t, "System.SByte");
}
template <>
uint8_t Convert<uint8_t>(const std::string& t) {
    return ParseNarrow<uint8_t>(t, "System.Byte");
}
template <>
int16_t Convert<int16_t>(const std::string& t) {
    return ParseNarrow<int16_t>(t, "System.Int16");
}
template <>
uint16_t Convert<uint16_t>(const std::string& t) {
    return ParseNarrow<uint16_t>(t, "System.UInt16");
}
template <>
int32_t Convert<int32_t>(const std::string& t) {
    return engine::NetParse::ParseInt32(t);
}
template <>
uint32_t Convert<uint32_t>(const std::string& t) {
    return engine::NetParse::ParseUInt32(t);
}
template <>
int64_t Convert<int64_t>(const std::string& t) {
    return engine::NetParse::ParseInt64(t);
}
template <>
uint64_t Convert<uint64_t>(const std::string& t) {
    return engine::NetParse::ParseUInt64(t);
}
template <>
float Convert<float>(const std::string& t) {
    return engine::NetParse::ParseFloat(t);
}
template <>
double Convert<double>(const std::string& t) {
    return engine::NetParse::ParseDouble(t);
}
template <>
engine::Decimal Convert<engine::Decimal>(const std::string& t) {
    return engine::Decimal::Parse(t);
}
template <>
std::string Convert<std::string>(const std::string& t) {
    return t;
}
template <>
std::optional<std::string> Convert<std::optional<std::string>>(const std::string& t) {
    return t;
}

// Writes a converted value into the field, by moveIn when the field offers it and otherwise boxed
// in an Any. moveIn is given only an address, so V must be exactly the field's type; PlanFor
// ensures this by choosing the store function through field.type.
template <class V>
void Store(const engine::FieldInfo& field, void* holder, V&& value) {
    if (field.moveIn) {
        field.moveIn(holder, &value);
    } else {
        field.Set(holder, engine::Any(std::move(value)));
    }
}

using StoreValueFn = void (*)(const engine::FieldInfo&, void*, const std::string&);
using StoreListFn = void (*)(const engine::FieldInfo&, void*, const std::vector<std::string>&);

template <class V>
void StoreValue(const engine::FieldInfo& field, void* holder, const std::string& text) {
    Store(field, holder, Convert<V>(text));
}

// The whole list is converted first, so one bad item throws before the field is touched. An empty
// item list replaces the field's content with an empty list.
template <class V>
void StoreList(const engine::FieldInfo& field, void* holder, const std::vector<std::string>& items) {
    std::vector<V> list;
    list.reserve(items.size());
    for (const std::string& item : items) list.push_back(Convert<V>(item));
    Store(field, holder, std::move(list));
}

// Links a field's C++ type to its name in messages and to the function that converts and stores
// it.
struct ValueKind {
    std::type_index type;
    const char* name;
    StoreValueFn store;
};

struct ListKind {
    std::type_index type;
    const char* name;
    StoreListFn store;
};

#define VALUE_KIND(T, NAME) \
    ValueKind { typeid(T), NAME, &StoreValue<T> }
#define LIST_KIND(T, NAME) \
    ListKind { typeid(std::vector<T>), "List<" NAME ">", &StoreList<T> }

// Matches the exact type only. char and int8_t are different types here: the text 5 stores the
// character '5' in the first and the number 5 in the second. Null means the type is no plain
// value, and PlanFor goes on to the list kinds.
const ValueKind* FindValueKind(std::type_index type) {
    static const ValueKind kinds[] = {
        VALUE_KIND(bool, "System.Boolean"),
        VALUE_KIND(char, "System.Char"),
        VALUE_KIND(int8_t, "System.SByte"),
        VALUE_KIND(uint8_t, "System.Byte"),
        VALUE_KIND(int16_t, "System.Int16"),
        VALUE_KIND(uint16_t, "System.UInt16"),
        VALUE_KIND(int32_t, "System.Int32"),
        VALUE_KIND(uint32_t, "System.UInt32"),
        VALUE_KIND(int64_t, "System.Int64"),
        VALUE_KIND(uint64_t, "System.UInt64"),
        VALUE_KIND(float, "System.Single"),
        VALUE_KIND(double, "System.Double"),
        VALUE_KIND(engine::Decimal, "System.Decimal"),
        VALUE_KIND(std::string, "System.String"),
        VALUE_KIND(std::optional<std::string>, "System.String"),
    };
    for (const ValueKind& kind : kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

const ListKind* FindListKind(std::type_index type) {
    static const ListKind kinds[] = {
        LIST_KIND(bool, "System.Boolean"),       LIST_KIND(uint8_t, "System.Byte"),
        LIST_KIND(char, "System.Char"),          LIST_KIND(engine::Decimal, "System.Decimal"),
        LIST_KIND(double, "System.Double"),      LIST_KIND(int16_t, "System.Int16"),
        LIST_KIND(int32_t, "System.Int32"),      LIST_KIND(int64_t, "System.Int64"),
        LIST_KIND(int8_t, "System.SByte"),       LIST_KIND(float, "System.Single"),
        LIST_KIND(std::string, "System.String"), LIST_KIND(uint16_t, "System.UInt16"),
        LIST_KIND(uint32_t, "System.UInt32"),    LIST_KIND(uint64_t, "System.UInt64"),
    };
    for (const ListKind& kind : kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

#undef VALUE_KIND
#undef LIST_KIND

// State that outlives a container: ready keeps its handlers after Dispose, so a handler subscribed
// once is invoked again for the next container.
struct Process {
    std::shared_ptr<Injector> current;
    engine::MulticastDelegate<void()> ready;
};

Process& TheProcess() {
    static Process process;
    return process;
}

}  // namespace

// ---- per-class plans: which fields to fill and how, worked out once per class ----

struct Injector::FieldStep {
    enum class Kind : uint8_t { Value, ValueList, Object, Other };
    const engine::FieldInfo* field = nullptr;
    size_t level = 0;  // 0: the target's own class, 1: its base, ...
    bool singleton = true;
    std::string scope;
    Kind kind = Kind::Other;
    StoreValueFn storeValue = nullptr;
    StoreListFn storeList = nullptr;
    const engine::TypeInfo* objectType = nullptr;
    std::string typeName;
    std::string path;
    std::string description;
};

// chain[0] is the class itself and each later element the base of the one before; FieldStep::level
// indexes it. Steps are ordered by rising level, so InjectObject moves its holder pointer once per
// level.
struct Injector::TypePlan {
    std::vector<const engine::TypeInfo*> chain;
    std::vector<FieldStep> steps;
};

const Injector::TypePlan& Injector::PlanFor(const engine::TypeInfo& type) {
    // Plans are never erased and sit behind their own pointers, so the reference InjectObject
    // holds stays valid while nested injections add plans for other classes.
    static std::unordered_map<const engine::TypeInfo*, std::unique_ptr<TypePlan>> plans;
    auto found = plans.find(&type);
    if (found != plans.end()) return *found->second;

    auto plan = std::make_unique<TypePlan>();
    for (const engine::TypeInfo* t = &type; t; t = t->Base()) plan->chain.push_back(t);
    const engine::TypeInfo* base = type.Base();
    for (size_t level = 0; level < plan->chain.size(); ++level) {
        for (const engine::FieldInfo& field : plan->chain[level]->Fields()) {
            // A base class's private fields are not the target's to fill.
            if (level > 0 && field.access == engine::Access::Private) continue;
            for (const engine::Tag& tag : field.tags) {
                std::optional<ZentIoC::InjectAttribute> attribute = ZentIoC::InjectAttribute::From(tag);
                if (!attribute) continue;
                FieldStep step;
                step.field = &field;
                step.level = level;
                step.singleton = attribute->singleton;
                step.scope = attribute->scope;
                if (const ValueKind* value = FindValueKind(field.type)) {
                    step.kind = FieldStep::Kind::Value;
                    step.storeValue = value->store;
                    step.typeName = value->name;
                } else if (const ListKind* list = FindListKind(field.type)) {
                    step.kind = FieldStep::Kind::ValueList;
                    step.storeList = list->store;
                    step.typeName = list->name;
                } else if (field.pointee) {
                    step.kind = FieldStep::Kind::Object;
                    // An unregistered class leaves objectType null without failing here; the error
                    // is raised when InjectObject has to put an object into the field.
                    step.objectType = engine::TypeRegistry::Of(*field.pointee);
                    step.typeName = step.objectType ? step.objectType->FullName() : field.pointee->name();
                } else {
                    step.typeName = field.type.name();
                }
                // Uses the target's class even for an inherited field. With a class Game.Reel
                // whose base declares speed, the key is Game.Reel.speed, so two derived classes
                // can be given different values for the same base field.
                step.path = type.FullName() + "." + field.name;
                step.description = "!!Inject: " + type.FullName() + ", " + (base ? base->FullName() : std::string()) +
                                   ", " + field.name + ": " + step.typeName;
                plan->steps.push_back(std::move(step));
            }
        }
    }
    return *plans.emplace(&type, std::move(plan)).first->second;
}

// ---- process-wide operations ----

Injector& Injector::instance() {
    Process& process = TheProcess();
    if (process.current) return *process.current;
    auto container = std::make_shared<Injector>();
    // Set before the map is read and the container injected, because objects made on the way may
    // call the static operations; these must find this container instead of starting another one.
    process.current = container;
    container->ReadMap();
    container->InjectObject({container.get(), engine::TypeRegistry::Of<Injector>()});
    engine::MulticastDelegate<void()> handlers = process.ready;
    handlers.Invoke();
    // If a handler released the container, the local pointer may be its last owner, and the
    // reference returned would dangle as soon as this function ends.
    if (process.current != container)
        throw std::runtime_error("[Injector] the container was released by a handler while it was being created");
    return *container;
}

namespace {
// The current container, kept alive while one operation runs on it (a set-up step may release it).
std::shared_ptr<Injector> Current() {
    Injector::instance();
    return TheProcess().current;
}
}  // namespace

void Injector::Inject(engine::TypedObject target) { Current()->InjectObject(target); }

ZentIoC::TypedInstance Injector::Get(const engine::TypeInfo& type, std::string_view scope) {
    return Current()->GetShared(type, scope);
}

ZentIoC::TypedInstance Injector::New(const engine::TypeInfo& type, std::string_view scope) {
    return Current()->NewObject(type, scope);
}

// Makes the class itself, with no binding, no field injection and no Setup, and enters it under
// the empty scope. GetShared reads the same table, so a later shared request for this type with an
// empty scope returns this object.
ZentIoC::TypedInstance Injector::GetDirect(const engine::TypeInfo& type) {
    std::shared_ptr<Injector> keep = Current();
    Injector& container = *keep;
    ScopeTable& table = container.singletonInstances[&type];
    for (const auto& [scope, object] : table)
        if (scope.empty() && object) return object;
    ZentIoC::TypedInstance made{type.Create(), &type};
    if (!made.object) throw std::runtime_error("[Injector] cannot create " + type.FullName());
    std::erase_if(table, [](const auto& entry) { return entry.first.empty(); });
    table.emplace_back(std::string(), made);
    container.Log("InstanceManager create scriptable object " + type.FullName());
    return made;
}

const std::string& Injector::ValueText(const engine::TypeInfo& type, std::string_view fieldName) {
    const InjectMap& map = instance().Map();
    const std::string& name = type.FullName();
    for (const ZentIoC::PrimitiveMap& entry : map.primitive) {
        const std::string& path = entry.fieldPath;
        // Compares the path with the class name, a dot and the field name without building the
        // joined string. For Game.Reel and speed the length must be 9 + 1 + 5 = 15; checking it
        // first keeps the index and offset that follow inside the path.
        if (path.size() == name.size() + 1 + fieldName.size() && path.compare(0, name.size(), name) == 0 &&
            path[name.size()] == '.' && path.compare(name.size() + 1, std::string::npos, fieldName) == 0)
            return entry.fieldValue;
    }
    throw ZentIoC::PrimitiveMapNotDeclareException();
}

template <class T>
T Injector::Get(const engine::TypeInfo& type, std::string_view fieldName) {
    return Convert<T>(ValueText(type, fieldName));
}

// The template body is visible only in this file, so callers elsewhere can use just the types
// instantiated here. A new type needs a line here and a Convert specialisation.
template bool Injector::Get<bool>(const engine::TypeInfo&, std::string_view);
template char Injector::Get<char>(const engine::TypeInfo&, std::string_view);
template int8_t Injector::Get<int8_t>(const engine::TypeInfo&, std::string_view);
template uint8_t Injector::Get<uint8_t>(const engine::TypeInfo&, std::string_view);
template int16_t Injector::Get<int16_t>(const engine::TypeInfo&, std::string_view);
template uint16_t Injector::Get<uint16_t>(const engine::TypeInfo&, std::string_view);
template int32_t Injector::Get<int32_t>(const engine::TypeInfo&, std::string_view);
template uint32_t Injector::Get<uint32_t>(const engine::TypeInfo&, std::string_view);
template int64_t Injector::Get<int64_t>(const engine::TypeInfo&, std::string_view);
template uint64_t Injector::Get<uint64_t>(const engine::TypeInfo&, std::string_view);
template float Injector::Get<float>(const engine::TypeInfo&, std::string_view);
template double Injector::Get<double>(const engine::TypeInfo&, std::string_view);
template engine::Decimal Injector::Get<engine::Decimal>(const engine::TypeInfo&, std::string_view);
template std::string Injector::Get<std::string>(const engine::TypeInfo&, std::string_view);

void Injector::Read(std::string_view settings) {
    // Returns before Current(), so empty settings do not cause a container to be created.
    if (settings.empty()) return;
    std::shared_ptr<Injector> keep = Current();
    Injector& container = *keep;
    if (!container.parser) throw std::runtime_error("[Injector] no parser: ZentIoC.IParsable is not bound");
    std::shared_ptr<InjectMap> parsed = container.parser->Parse<InjectMap>(settings);
    if (!parsed) return;
    container.ApplyOverride(*parsed);
}

void Injector::Release() { Current()->Dispose(); }

engine::MulticastDelegate<void()>& Injector::onInjectSettingReady() { return TheProcess().ready; }

void Injector::ThrowUnregistered(const char* name) {
    throw std::runtime_error(std::string("[Injector] the class ") + name + " is not registered");
}

// ---- container operations ----

void Injector::Dispose() {
    Process& process = TheProcess();
    std::shared_ptr<Injector> keep = process.current;  // this may be the current container
    for (auto& [type, table] : singletonInstances) table.clear();
    singletonInstances.clear();
    if (process.current.get() == this) process.current.reset();
}

void Injector::Log(std::string_view msg) {
    if (logger) logger->Log(msg);
}

// Warnings and errors are never dropped: with no logger that writes them they go to the engine's log.
void Injector::LogWarning(std::string_view msg) {
    if (logger && logger->Writes(2)) {
        logger->LogWarning(msg);
    } else {
        engine::Log::Warning("Injector", msg);
    }
}

void Injector::LogError(std::string_view msg) {
    if (logger && logger->Writes(3)) {
        logger->LogError(msg);
    } else {
        engine::Log::Error("Injector", msg);
    }
}

void Injector::ReadMap() {
    ZentIoC::InjectSettingContainer* holder = ZentIoC::InjectSettingContainer::FindActive();
    std::shared_ptr<InjectMap> content = holder ? holder->GetContent() : nullptr;
    if (!content) throw std::runtime_error(kNotSetup);
    // GetContent builds a new map each time, so ApplyOverride can later edit this one without
    // changing the maps held by the scene.
    injectMap = std::move(content);
}

const InjectMap& Injector::Map() const {
    if (!injectMap) throw std::runtime_error(kNotSetup);
    return *injectMap;
}

// An empty target throws, but an error in one step is caught and logged: fields filled before it
// keep their new values, the remaining steps are skipped and the call returns normally, so only
// the log tells that the object is incomplete.
void Injector::InjectObject(engine::TypedObject target) {
    if (!target.object || !target.type) {
        std::string reason = target.object ? "the target's class is not registered" : "the target is nothing";
        LogError("Inject Fail msg: Exception: " + reason);
        throw std::invalid_argument("[Injector] Inject: " + reason);
    }
    const TypePlan& plan = PlanFor(*target.type);
    if (LogsPlain()) Log("!!Injecting... " + target.type->FullName());

    const std::string* description = nullptr;
    const std::optional<std::string> failure = engine::Contain([&] {
        size_t level = 0;
        void* holder = target.object;
        for (const FieldStep& step : plan.steps) {
            description = &step.description;
            if (step.level != level) {
                level = step.level;
                // Field accessors take a pointer to the class that declares the field, and a base
                // part may lie at another address than the whole object.
                holder = target.type->Upcast(target.object, *plan.chain[level]);
            }
            if (step.singleton) {
                // A shared tag on a plain value does nothing. A value list is not passed over: it
                // has no objectType, so it throws just below.
                if (step.kind == FieldStep::Kind::Value) continue;
                if (LogsPlain())
                    Log(target.type->FullName() + ", FieldType: " + step.typeName + ", scope: " + step.scope);
                if (!step.objectType || !step.field->pointeeSet)
                    throw std::runtime_error("no registered class " + step.typeName + " can be held by this field");
                StoreObject(step, holder, target, GetShared(*step.objectType, step.scope));
                continue;
            }
            switch (step.kind) {
                case FieldStep::Kind::Value: InjectPrimitive(step, holder); break;
                case FieldStep::Kind::ValueList: InjectPrimitiveArray(step, holder); break;
                case FieldStep::Kind::Object:
                    // A non-shared object already in the field is kept, so injecting the same
                    // target again does not replace it; shared objects and values are written anew
                    // each time.
                    if (step.field->pointeeGet(holder)) break;
                    if (!step.objectType) throw std::runtime_error("the class " + step.typeName + " is not registered");
                    StoreObject(step, holder, target, NewObject(*step.objectType, {}));
                    break;
                case FieldStep::Kind::Other: break;
            }
        }
    });
    if (failure) {
        LogError("Inject Fail msg: " + (description ? *description : std::string()) + "Exception: " + *failure);
    }

    // Runs after the steps because the plug-in names and the logger are among the fields they
    // fill. On first creation the container's own fields are thus stored while the plug-in list is
    // still empty, so no plug-in is told of them.
    if (target.type == engine::TypeRegistry::Of<Injector>()) {
        auto* container = static_cast<Injector*>(target.object);
        container->BuildPlugins();
        if (container->logger) container->logger->SetContext("Injector");
    }
    if (LogsPlain()) Log("Inject done msg: " + target.type->FullName());
}

// Objects are shared per requested type and scope, not per class made: two interfaces bound to one
// class get two separate objects.
ZentIoC::TypedInstance Injector::GetShared(const engine::TypeInfo& type, std::string_view scope) {
    auto findIn = [&](const ScopeTable& table) -> const ZentIoC::TypedInstance* {
        for (const auto& entry : table)
            if (entry.first == scope) return &entry.second;
        return nullptr;
    };
    // Creating the table here, even empty, matters: NewObject enters its object only when a table
    // for the type exists, and without that entry a cycle of shared objects would not end.
    ScopeTable& table = singletonInstances[&type];
    if (const ZentIoC::TypedInstance* cached = findIn(table)) return *cached;

    if (LogsPlain()) Log("Going to new for " + type.FullName() + " @scope: " + std::string(scope));
    ZentIoC::TypedInstance made = NewObject(type, scope);
    // NewObject entered it before injecting it, unless a nested request for this scope got there first.
    ScopeTable& after = singletonInstances[&type];
    // Usually the cached object is the one just made. If a nested request got in first, its object
    // is returned so that all holders share one, and the new one is dropped.
    if (const ZentIoC::TypedInstance* cached = findIn(after)) return *cached;
    // Reached when the tables were emptied while the object was being made, as Dispose does.
    after.emplace_back(std::string(scope), made);
    return made;
}

ZentIoC::TypedInstance Injector::NewObject(const engine::TypeInfo& type, std::string_view scope) {
    if (depth_ >= kMaxDepth)
        throw std::runtime_error("[Injector] objects nested too deeply while making " + type.FullName() +
                                 ": non-shared fields form a cycle");
    const std::string& name = type.FullName();
    const ZentIoC::BindMap* binding = nullptr;
    // Both name and scope have to match; there is no fallback to another scope. Without a binding
    // the requested class itself is made, which works only if it is registered and can be created.
    for (const ZentIoC::BindMap& entry : Map().bind) {
        if (entry.bind == name && entry.scope == scope) {
            binding = &entry;
            break;
        }
    }
    if (binding && LogsPlain()) Log("bind " + binding->bind + " to " + binding->to);
    const std::string& className = binding ? binding->to : name;
    const engine::TypeInfo* made = engine::TypeRegistry::Find(className);
    std::shared_ptr<void> object = made ? made->Create() : nullptr;
    if (!object) {
        std::string why = binding ? "the binding of " + name + " names " + className + ", which " +
                                        (made ? "cannot be created" : "is no registered class")
                                  : "no binding for " + name + " under scope \"" + std::string(scope) + "\", and " +
                                        (made ? "the class cannot be created itself" : "it is no registered class");
        throw std::runtime_error("[Injector] cannot make " + name + ": " + why);
    }
    ZentIoC::TypedInstance instance{std::move(object), made};

    // Entering it before its fields are filled is what ends cycles among shared objects.
    auto cached = singletonInstances.find(&type);
    if (cached != singletonInstances.end()) {
        ScopeTable& table = cached->second;
        bool present = std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == scope; });
        if (!present) table.emplace_back(std::string(scope), instance);
    }

    ++depth_;
    {
        // Restores the depth on an exception as well; otherwise later calls would reach the limit
        // without being nested.
        engine::ScopeExit leave([this] { --depth_; });
        InjectObject(instance.View());
    }

    // Setup comes after the fields are filled, so it can use them. In a cycle of shared objects
    // another object may already hold this one before its Setup has run. A failing Setup is only a
    // warning, and the object is still returned.
    if (const engine::TypeInfo* setupType = engine::TypeRegistry::Of<ZentIoC::ISetup>()) {
        if (void* setup = made->Upcast(instance.object.get(), *setupType)) {
            if (auto failure = engine::Contain([&] { static_cast<ZentIoC::ISetup*>(setup)->Setup(); }))
                LogWarning(std::string("Setup of ") + made->FullName() + " failed: " + *failure);
        }
    }
    return instance;
}

void Injector::StoreObject(const FieldStep& step, void* holder, engine::TypedObject host,
                           const ZentIoC::TypedInstance& client) {
    void* pointee = nullptr;
    if (client) {
        // The field needs the address of its own class's part of the object, while client.object
        // keeps the whole alive. A binding to an unrelated class stops here, before a plug-in is
        // told.
        pointee = client.type->Upcast(client.object.get(), *step.objectType);
        if (!pointee) throw std::runtime_error(client.type->FullName() + " is not a " + step.objectType->FullName());
    }
    for (const auto& p : plugin) p->PreInject(host, client);
    step.field->pointeeSet(holder, pointee ? client.object : nullptr, pointee);
    for (const auto& p : plugin) p->PostInject(host, client);
}

namespace {
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, const std::string& path) {
    for (const Entry& entry : entries)
        if (entry.fieldPath == path) return &entry;
    return nullptr;
}
}  // namespace

void Injector::InjectPrimitive(const FieldStep& step, void* holder) {
    const ZentIoC::PrimitiveMap* found = FindEntry(Map().primitive, step.path);
    // A missing entry is a warning and the field keeps its value, whereas text that cannot be
    // converted throws from storeValue and ends the target's injection.
    if (!found) {
        LogWarning("Value of " + step.field->name + " not declared.\n" +
                   ZentIoC::PrimitiveMapNotDeclareException().message + " (" + step.path + ")");
        return;
    }
    if (LogsPlain())
        Log("<Get>Found path " + found->fieldPath + ", for field " + step.field->name + " of type " +
            step.path.substr(0, step.path.size() - step.field->name.size() - 1) + " to value " + found->fieldValue);
    step.storeValue(*step.field, holder, found->fieldValue);
}

void Injector::InjectPrimitiveArray(const FieldStep& step, void* holder) {
    const ZentIoC::PrimitiveArrayMap* found = FindEntry(Map().primitiveArray, step.path);
    if (!found) {
        LogWarning("Array value of " + step.field->name + " not declared.\n" +
                   ZentIoC::PrimitiveMapNotDeclareException().message + " (" + step.path + ")");
        return;
    }
    // An entry with no list at all is an error, while a list that is present but empty is stored
    // as an empty list.
    if (!found->fieldValue) throw std::runtime_error("the value list " + step.path + " has no items");
    if (LogsPlain())
        Log("<GetArray>Found path " + found->fieldPath + ", for field " + step.field->name + " of type " +
            step.path.substr(0, step.path.size() - step.field->name.size() - 1) + " to value " + step.typeName);
    step.storeList(*step.field, holder, *found->fieldValue);
}

void Injector::BuildPlugins() {
    plugin.clear();
    const engine::TypeInfo* pluginType = engine::TypeRegistry::Of<ZentIoC::IPlugin>();
    for (const std::string& name : plugins) {
        // A plug-in that cannot be had is reported here and left out, rather than failing later stores.
        const std::optional<std::string> failure = engine::Contain([&] {
            // The configured name serves as the scope in which the binding of ZentIoC.IPlugin is
            // looked up. Each plug-in is added at once, so those earlier in the list are told of
            // object stores made for later ones.
            std::shared_ptr<ZentIoC::IPlugin> made = GetShared(*pluginType, name).As<ZentIoC::IPlugin>();
            if (!made) throw std::runtime_error("the object bound for it is not a ZentIoC.IPlugin");
            plugin.push_back(std::move(made));
        });
        if (failure) {
            LogError("[Injector] plug-in \"" + name + "\" left out: " + *failure);
        }
    }
}

// Changes only entries the map already has; unlike MergeFrom it adds nothing, so a binding or path
// found only in the override is ignored. Shared objects already made stay in their tables, so a
// new binding target affects only objects made later.
void Injector::ApplyOverride(const InjectMap& parsed) {
    if (!injectMap) throw std::runtime_error(kNotSetup);
    InjectMap& map = *injectMap;
    for (ZentIoC::BindMap& binding : map.bind) {
        // Matched by the bound name alone: the override's target replaces it in every scope.
        auto found = std::find_if(parsed.bind.begin(), parsed.bind.end(),
                                  [&](const ZentIoC::BindMap& b) { return b.bind == binding.bind; });
        if (found != parsed.bind.end()) binding.to = found->to;
    }
    for (ZentIoC::PrimitiveMap& value : map.primitive)
        if (const ZentIoC::PrimitiveMap* found = FindEntry(parsed.primitive, value.fieldPath))
            value.fieldValue = found->fieldValue;
    for (ZentIoC::PrimitiveArrayMap& list : map.primitiveArray) {
        const ZentIoC::PrimitiveArrayMap* found = FindEntry(parsed.primitiveArray, list.fieldPath);
        if (!found) continue;
        if (!found->fieldValue)
            throw std::runtime_error("[Injector] the override of " + list.fieldPath + " has no value list");
        list.fieldValue = *found->fieldValue;
    }
    // The logger was filled from the old values, so its fields are injected again. Other existing
    // objects keep what they have until they are injected again themselves.
    if (logger) InjectObject(engine::TypedObjectOf(logger.get()));
}
