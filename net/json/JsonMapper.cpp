#include "net/json/JsonMapper.h"

#include "core/extensions/ObjectExtension.h"
#include "engine/reflect/TypeNames.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace {

// Each entry takes the lock once and calls nothing that comes back here while it holds it. A codec
// and a property list are never changed once their entry has returned them, and never freed, so
// callers read them unlocked.
struct Caches {
    engine::Mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<JsonCodec>> codecs GUARDED_BY(mutex);
    std::unordered_map<const engine::TypeInfo*, std::unique_ptr<std::vector<Json::ClassProperty>>> classProps
        GUARDED_BY(mutex);
    std::unordered_map<std::type_index, bool> classAsJsonArray GUARDED_BY(mutex);
};

Caches& State() {
    static Caches caches;
    return caches;
}

// The fields of `type` in member order: its own first, then those of its bases, nearest first;
// each index is into type.AllFields().
void MemberOrder(const engine::TypeInfo& type, size_t offset, std::vector<size_t>& order) {
    const size_t total = type.AllFields().size();
    const size_t own = type.Fields().size();
    for (size_t i = total - own; i < total; ++i) order.push_back(offset + i);
    const engine::TypeInfo* base = type.Base();
    size_t baseCount = 0;
    if (base) {
        baseCount = base->AllFields().size();
        MemberOrder(*base, offset, order);
    }
    // Fields of implemented interfaces sit between the primary base's and the type's own.
    for (size_t i = baseCount; i < total - own; ++i) order.push_back(offset + i);
}

const engine::Tag* TagOf(const engine::FieldInfo& field, const char* name) { return field.FindTag(name); }

bool TagIsTrue(const engine::Tag* tag) { return tag && tag->value != "false"; }

std::optional<Json::ClassProperty> GetClassProperty(const engine::TypeInfo& parentType,
                                                    const engine::FieldInfo& field) {
    if (TagIsTrue(TagOf(field, JsonIgnoreAttribute::kTag))) return std::nullopt;
    Json::ClassProperty property;
    const engine::Tag* name = TagOf(field, JsonNameAttribute::kTag);
    property.JsonName = name ? name->value : field.name;
    property.DeclaredType = field.type;
    if (const engine::Tag* mapping = TagOf(field, JsonMappingAttribute::kTag)) {
        property.MappingTypeName = mapping->value;
        property.MappingType = engine::TypeRegistry::Find(mapping->value);
    }
    if (const engine::Tag* asArray = TagOf(field, JsonArrayAttribute::kTag)) property.AsArray = TagIsTrue(asArray);
    property.Info = &field;
    if (const engine::Tag* custom = TagOf(field, JsonCustomAttribute::kTag)) {
        const std::vector<const engine::MethodInfo*> methods = parentType.FindMethods(custom->value);
        if (methods.size() > 1) throw std::logic_error("Ambiguous match found for method " + custom->value);
        property.CustomMethod = methods.empty() ? nullptr : methods.front();
    }
    property.IsField = true;
    property.CanRead = static_cast<bool>(field.getter);
    property.CanWrite = static_cast<bool>(field.setter) || static_cast<bool>(field.moveIn);
    return property;
}

// ObjectExtension::getObjectJson writes a record through this mapper.
[[maybe_unused]] const bool kObjectJsonWriter = [] {
    ObjectExtension::SetObjectJsonWriter(
        [](engine::TypedObject model) { return JsonMapper::RecordToJson(model).ToString(); });
    return true;
}();

[[maybe_unused]] const bool kScalarsDeclared = [] {
    JsonMapper::Declare<bool>();
    JsonMapper::Declare<int32_t>();
    JsonMapper::Declare<int64_t>();
    JsonMapper::Declare<uint32_t>();
    JsonMapper::Declare<uint64_t>();
    JsonMapper::Declare<uint8_t>();
    JsonMapper::Declare<float>();
    JsonMapper::Declare<double>();
    JsonMapper::Declare<std::string>();
    JsonMapper::Declare<std::optional<std::string>>();
    JsonMapper::Declare<Json>();
    JsonMapper::Declare<engine::Any>();
    JsonMapper::Declare<Json::DateTime>();
    JsonMapper::Declare<const engine::TypeInfo*>();
    JsonMapper::Declare<std::vector<engine::Any>>();
    JsonMapper::Declare<std::vector<Json>>();
    JsonMapper::Declare<std::vector<std::string>>();
    JsonMapper::Declare<std::vector<int32_t>>();
    JsonMapper::Declare<std::vector<int64_t>>();
    return true;
}();

}  // namespace

const JsonCodec* JsonMapper::FindCodec(std::type_index type) {
    Caches& state = State();
    engine::MutexLock lock(state.mutex);
    auto it = state.codecs.find(type);
    return it == state.codecs.end() ? nullptr : it->second.get();
}

const JsonCodec& JsonMapper::AddCodec(std::type_index type, JsonCodec codec) {
    Caches& state = State();
    engine::MutexLock lock(state.mutex);
    auto& slot = state.codecs[type];
    if (!slot) slot = std::make_unique<JsonCodec>(std::move(codec));
    return *slot;
}

void JsonMapper::SetClassAsArray(std::type_index type, bool asArray) {
    Caches& state = State();
    engine::MutexLock lock(state.mutex);
    state.classAsJsonArray[type] = asArray;
}

std::optional<bool> JsonMapper::ClassAsJsonArray(std::type_index type) {
    Caches& state = State();
    engine::MutexLock lock(state.mutex);
    auto it = state.classAsJsonArray.find(type);
    if (it == state.classAsJsonArray.end()) return std::nullopt;
    return it->second;
}

const std::vector<Json::ClassProperty>& JsonMapper::GetClassProperties(const engine::TypeInfo& type) {
    Caches& state = State();
    engine::MutexLock lock(state.mutex);
    auto it = state.classProps.find(&type);
    if (it != state.classProps.end()) return *it->second;
    // Registered before it is filled: a failure while filling leaves the members found so far,
    // and later calls answer with that same list.
    auto& list = state.classProps[&type];
    list = std::make_unique<std::vector<Json::ClassProperty>>();
    std::vector<size_t> order;
    MemberOrder(type, 0, order);
    const std::vector<engine::FieldInfo>& fields = type.AllFields();
    std::unordered_set<std::string> seen;
    for (size_t index : order) {
        const engine::FieldInfo& field = fields[index];
        if (field.access != engine::Access::Public) continue;
        if (!seen.insert(field.name).second) continue;  // an override counts once
        if (std::optional<Json::ClassProperty> property = GetClassProperty(type, field)) list->push_back(*property);
    }
    return *list;
}

Json JsonMapper::ValueToJson(const engine::Any& value) {
    if (!value.HasValue()) return Json();
    const JsonCodec* codec = FindCodec(value.Type());
    if (!codec) CannotConvertTo(TypeName(value.Type()));
    engine::Any& box = const_cast<engine::Any&>(value);
    return codec->toJson(codec->pointer(box));
}

Json JsonMapper::RecordToJson(engine::TypedObject record) {
    if (!record.object) return Json();
    if (!record.type) Unsupported("Json cannot convert to an unregistered type");
    const std::vector<Json::ClassProperty>& properties = GetClassProperties(*record.type);
    Json node = Json::New();
    if (std::optional<bool> asArray = ClassAsJsonArray(record.type->CppType())) node.SetIsArray(*asArray);
    for (const Json::ClassProperty& property : properties) {
        if (!property.CanRead) continue;
        Json child = ValueToJson(property.GetValue(record.object));
        node.Set(property.JsonName, child);
        if (child != nullptr && property.AsArray) child.SetIsArray(*property.AsArray);
    }
    return node;
}

void JsonMapper::FillRecord(engine::TypedObject record, const Json& node) {
    if (!record.type) Unsupported("Json cannot convert to an unregistered type");
    for (const Json::ClassProperty& property : GetClassProperties(*record.type)) {
        if (!property.CanWrite || !node.ContainsKey(property.JsonName)) continue;
        const Json child = node[property.JsonName];
        const engine::FieldInfo& field = *property.Info;
        if (property.CustomMethod) {
            const engine::Any argument(child);
            property.CustomMethod->Invoke(record.object, &argument);
            continue;
        }
        if (field.type == std::type_index(typeid(engine::Any))) {
            engine::Any value = child == nullptr ? engine::Any() : engine::Any(child);
            field.moveIn(record.object, &value);
            continue;
        }
        if (!property.MappingTypeName.empty()) {
            // Only a registered type derived from the member's own pointee is ever created.
            const engine::TypeInfo* mapping = property.MappingType;
            if (!mapping || !mapping->CanCreate()) CannotConvertTo(property.MappingTypeName);
            const engine::TypeInfo* pointee = field.pointee ? engine::TypeRegistry::Of(*field.pointee) : nullptr;
            if (!pointee || !mapping->IsA(*pointee)) CannotConvertTo(property.MappingTypeName);
            if (child == nullptr) {
                field.pointeeSet(record.object, nullptr, nullptr);
                continue;
            }
            std::shared_ptr<void> made = mapping->Create();
            FillRecord(engine::TypedObject{made.get(), mapping}, child);
            field.pointeeSet(record.object, made, mapping->Upcast(made.get(), *pointee));
            continue;
        }
        const JsonCodec* codec = FindCodec(field.type);
        if (!codec) CannotConvertTo(TypeName(field.type));
        engine::Any value = codec->makeDefault();
        if (child != nullptr) codec->read(child, codec->pointer(value));
        if (field.moveIn)
            field.moveIn(record.object, codec->pointer(value));
        else
            field.setter(record.object, value);
    }
}

void JsonMapper::Unsupported(const std::string& message) { throw Json::NotSupportedError(message); }

void JsonMapper::CannotConvertTo(const std::string& typeName) { Unsupported("Json無法轉型為" + typeName + "型別"); }

std::string JsonMapper::TypeName(std::type_index type) { return engine::DescribeType(type); }

bool JsonMapper::HasNoValue(const Json& node) {
    if (node == nullptr) return true;
    return !node.IsArray() && !node.IsObject() && std::holds_alternative<std::monostate>(node.Value());
}

std::string JsonMapper::EnumText(const Json& node) {
    const std::optional<std::string> text = node.StringValue();
    return text && !text->empty() ? *text : std::string("0");
}

std::optional<int64_t> JsonMapper::ParseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
