#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/TypeTraits.h"
#include "net/json/Json.h"
#include "net/json/JsonAttributes.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

struct Json::ClassProperty {
    std::string JsonName;
    // From JsonMappingAttribute: the registered type a node is made into when reading; the name is
    // kept so that a name no type has is reported when the member is read.
    const engine::TypeInfo* MappingType = nullptr;
    std::string MappingTypeName;
    std::type_index DeclaredType = typeid(void);
    const engine::FieldInfo* Info = nullptr;
    const engine::MethodInfo* CustomMethod = nullptr;
    bool IsField = true;
    bool CanRead = true;
    bool CanWrite = true;
    std::optional<bool> AsArray;

    engine::Any GetValue(const void* record) const { return Info->Get(record); }
    void SetValue(void* record, const engine::Any& value) const { Info->Set(record, value); }
};

// How the mapper writes and reads values of one C++ type. Made once per type by JsonMapper::Declare.
struct JsonCodec {
    std::string name;          // for messages
    bool holdsAbsent = false;  // absent is a value of the type (texts, nodes, pointers, lists)
    std::function<Json(const void* value)> toJson;
    // Fills *target (a value of the type) from a present node, by the conversion rules.
    std::function<void(const Json& node, void* target)> read;
    std::function<engine::Any()> makeDefault;
    std::function<void*(engine::Any&)> pointer;
};

namespace jsonmapper_detail {
using engine::IsVector;
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<engine::OrderedMap<K, V>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};
using engine::IsOptional;
template <class T>
inline constexpr bool IsScalar = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                                 std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t> ||
                                 std::is_same_v<T, uint8_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;
}  // namespace jsonmapper_detail

// Vectors and ordered maps of scalar, text, Json and boxed elements convert without a registered
// record type.
template <class E, class A>
struct JsonIsNativeCollection<std::vector<E, A>>
    : std::bool_constant<jsonmapper_detail::IsScalar<E> || std::is_same_v<E, Json> || std::is_same_v<E, std::string> ||
                         std::is_same_v<E, engine::Any>> {};
template <class K, class V>
struct JsonIsNativeCollection<engine::OrderedMap<K, V>>
    : std::bool_constant<(std::is_same_v<K, std::string> || std::is_same_v<K, int32_t>)&&(
          jsonmapper_detail::IsScalar<V> || std::is_same_v<V, Json> || std::is_same_v<V, std::string> ||
          std::is_same_v<V, engine::Any>)> {};

// The reflection mapper between nodes and values. Record types are read from the type registry
// only (fields with their json-* tags); a value is made only as the type the code asks for (or
// a registered mapping type derived from it), never as a type named by the data.
class JsonMapper {
public:
    // The codec of T, made on first use (with those of the types T holds).
    template <class T>
    static const JsonCodec& Declare();
    static const JsonCodec* FindCodec(std::type_index type);

    // A type-level JsonArrayAttribute: nodes made from T's records are arrays (or not).
    template <class T>
    static void SetClassAsArray(bool asArray) {
        SetClassAsArray(typeid(T), asArray);
    }
    static void SetClassAsArray(std::type_index type, bool asArray);
    static std::optional<bool> ClassAsJsonArray(std::type_index type);

    // type.Field(...) that also declares the field's type to the mapper.
    template <class T, class M>
    static engine::TypeBuilder<T>& Field(engine::TypeBuilder<T>& type, std::string name, M T::*member,
                                         std::initializer_list<engine::Tag> tags = {}) {
        Declare<M>();
        return type.Field(std::move(name), member, tags);
    }

    static const std::vector<Json::ClassProperty>& GetClassProperties(const engine::TypeInfo& type);
    static Json RecordToJson(engine::TypedObject record);
    static void FillRecord(engine::TypedObject record, const Json& node);
    // The tree of a boxed value, by its exact type (an empty box gives absent).
    static Json ValueToJson(const engine::Any& value);

    [[noreturn]] static void Unsupported(const std::string& message);
    [[noreturn]] static void CannotConvertTo(const std::string& typeName);
    static std::string TypeName(std::type_index type);
    // Neither array nor object, and no value.
    static bool HasNoValue(const Json& node);
    // Text of a node for a key or enumeration: "0" for an empty or absent one.
    static std::string EnumText(const Json& node);
    static std::optional<int64_t> ParseInteger(std::string_view text);

private:
    static const JsonCodec& AddCodec(std::type_index type, JsonCodec codec);
    template <class T>
    static JsonCodec MakeCodec();
    template <class K>
    static K ReadKey(const std::string& key);
};

template <class K>
K JsonMapper::ReadKey(const std::string& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        const std::optional<int64_t> value = ParseInteger(key);
        if (!value || *value < INT32_MIN || *value > INT32_MAX)
            throw Json::FormatError("Input string was not in a correct format.");
        return static_cast<int32_t>(*value);
    }
}

template <class T>
const JsonCodec& JsonMapper::Declare() {
    static const JsonCodec& codec = []() -> const JsonCodec& {
        if (const JsonCodec* known = FindCodec(typeid(T))) return *known;
        return AddCodec(typeid(T), MakeCodec<T>());
    }();
    return codec;
}

template <class T>
JsonCodec JsonMapper::MakeCodec() {
    using namespace jsonmapper_detail;
    JsonCodec codec;
    codec.name = TypeName(typeid(T));
    if constexpr (std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>) {
        codec.makeDefault = [] { return engine::Any(T{}); };
        codec.pointer = [](engine::Any& box) -> void* { return &box.As<T>(); };
    } else {
        codec.makeDefault = []() -> engine::Any { CannotConvertTo(TypeName(typeid(T))); };
        codec.pointer = [](engine::Any&) -> void* { CannotConvertTo(TypeName(typeid(T))); };
    }
    if constexpr (std::is_same_v<T, Json>) {
        codec.holdsAbsent = true;
        codec.toJson = [](const void* v) { return *static_cast<const Json*>(v); };
        codec.read = [](const Json& node, void* t) { *static_cast<Json*>(t) = node; };
    } else if constexpr (std::is_same_v<T, engine::Any>) {
        codec.holdsAbsent = true;
        codec.toJson = [](const void* v) { return ValueToJson(*static_cast<const engine::Any*>(v)); };
        codec.read = [](const Json& node, void* t) { *static_cast<engine::Any*>(t) = engine::Any(node); };
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        codec.holdsAbsent = true;
        codec.toJson = [](const void* v) { return Json(*static_cast<const T*>(v)); };
        codec.read = [](const Json& node, void* t) { *static_cast<T*>(t) = node.To<T>(); };
    } else if constexpr (IsScalar<T> || std::is_same_v<T, Json::DateTime>) {
        codec.toJson = [](const void* v) {
            if constexpr (std::is_same_v<T, Json::DateTime>) {
                // "y/M/d H:m:s.fff": the year modulo 100.
                std::string text = Json::FormatDateTime(*static_cast<const T*>(v));
                const size_t slash = text.find('/');
                const int year = std::stoi(text.substr(0, slash));
                return Json(std::to_string(year % 100) + text.substr(slash));
            } else {
                return Json(*static_cast<const T*>(v));
            }
        };
        codec.read = [](const Json& node, void* t) { *static_cast<T*>(t) = node.To<T>(); };
    } else if constexpr (std::is_same_v<T, const engine::TypeInfo*>) {
        // A type reference is looked up, never created.
        codec.holdsAbsent = true;
        codec.makeDefault = [] { return engine::Any(static_cast<const engine::TypeInfo*>(nullptr)); };
        codec.toJson = [](const void* v) {
            const engine::TypeInfo* type = *static_cast<const T*>(v);
            return type ? Json(type->FullName()) : Json();
        };
        codec.read = [](const Json& node, void* t) {
            const std::optional<std::string> name = node.StringValue();
            *static_cast<T*>(t) = name ? engine::TypeRegistry::Find(*name) : nullptr;
        };
    } else if constexpr (std::is_enum_v<T>) {
        codec.toJson = [](const void* v) { return Json(static_cast<int32_t>(*static_cast<const T*>(v))); };
        codec.read = [](const Json& node, void* t) {
            if (node.IsArray()) Unsupported("Json Array無法轉型為Enum列舉");
            if (node.IsObject()) Unsupported("Json Object無法轉型為Enum列舉");
            const std::string text = EnumText(node);
            std::optional<int64_t> value = ParseInteger(text);
            if (!value) {
                const engine::EnumInfo* info = engine::TypeRegistry::EnumOf<T>();
                if (info) value = info->Value(text);
                if (!value) throw Json::FormatError("Requested value '" + text + "' was not found.");
            }
            *static_cast<T*>(t) = static_cast<T>(static_cast<std::underlying_type_t<T>>(*value));
        };
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        Declare<E>();
        codec.holdsAbsent = true;
        codec.toJson = [](const void* v) {
            const JsonCodec& element = Declare<E>();
            Json node = Json::New();
            node.SetIsArray(true);
            const T& list = *static_cast<const T*>(v);
            for (size_t i = 0; i < list.size(); ++i) {
                const E& item = list[i];
                node.Set(static_cast<int32_t>(i), element.toJson(&item));
            }
            return node;
        };
        codec.read = [](const Json& node, void* t) {
            T& list = *static_cast<T*>(t);
            if (node.IsArray()) {
                const JsonCodec& element = Declare<E>();
                const int32_t count = node.Count();
                for (int32_t i = 0; i < count; ++i) {
                    const Json child = node[i];
                    E item{};
                    if (child == nullptr) {
                        if (!element.holdsAbsent)
                            throw Json::InvalidCastError("Null object cannot be converted to a value type.");
                    } else {
                        element.read(child, &item);
                    }
                    list.push_back(std::move(item));
                }
            } else if (HasNoValue(node)) {
                list.clear();
            } else {
                Unsupported(node.IsObject() ? "Json Object無法轉型為List型別" : "Json Value無法轉型為List型別");
            }
        };
    } else if constexpr (IsOrderedMap<T>::value) {
        using K = std::remove_cvref_t<decltype(std::declval<T&>().begin()->first)>;
        using V = std::remove_cvref_t<decltype(std::declval<T&>().begin()->second)>;
        Declare<V>();
        codec.holdsAbsent = true;
        codec.toJson = [](const void* v) {
            const JsonCodec& value = Declare<V>();
            Json node = Json::New();
            for (const auto& item : *static_cast<const T*>(v)) {
                std::string key;
                if constexpr (std::is_same_v<K, std::string>)
                    key = item.first;
                else
                    key = std::to_string(item.first);
                node.Set(key, value.toJson(&item.second));
            }
            return node;
        };
        codec.read = [](const Json& node, void* t) {
            T& map = *static_cast<T*>(t);
            if (node.IsObject() || (node.IsArray() && node.Count() > 0)) {
                const JsonCodec& value = Declare<V>();
                for (const JsonEntry& entry : node) {
                    V item{};
                    if (entry.value == nullptr) {
                        if (!value.holdsAbsent)
                            throw Json::InvalidCastError("Null object cannot be converted to a value type.");
                    } else {
                        value.read(entry.value, &item);
                    }
                    const K key = ReadKey<K>(entry.key);
                    if (map.ContainsKey(key))
                        throw Json::DuplicateKeyError("An item with the same key has already been added.");
                    map.Add(key, std::move(item));
                }
            } else if (HasNoValue(node)) {
                map.Clear();
            } else {
                Unsupported("Json Value無法轉型為Dictonary型別");
            }
        };
    } else if constexpr (IsShared<T>::value) {
        using E = typename T::element_type;
        codec.holdsAbsent = true;
        codec.toJson = [](const void* v) {
            const T& pointer = *static_cast<const T*>(v);
            return pointer ? RecordToJson(engine::TypedObjectOf(pointer.get())) : Json();
        };
        codec.read = [](const Json& node, void* t) {
            T& pointer = *static_cast<T*>(t);
            if constexpr (std::is_default_constructible_v<E> && !std::is_abstract_v<E>) {
                auto made = std::make_shared<E>();
                FillRecord(engine::TypedObjectOf(made.get()), node);
                pointer = std::move(made);
            } else {
                (void)node;
                (void)pointer;
                CannotConvertTo(TypeName(typeid(E)));
            }
        };
    } else if constexpr (IsOptional<T>::value || !std::is_class_v<T>) {
        codec.toJson = [](const void*) -> Json { CannotConvertTo(TypeName(typeid(T))); };
        codec.read = [](const Json&, void*) { CannotConvertTo(TypeName(typeid(T))); };
    } else {
        // A record: its registry entry decides its members.
        codec.toJson = [](const void* v) { return RecordToJson(engine::TypedObjectOf(static_cast<const T*>(v))); };
        codec.read = [](const Json& node, void* t) { FillRecord(engine::TypedObjectOf(static_cast<T*>(t)), node); };
    }
    return codec;
}

template <class T>
Json JsonMapperParse(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else {
        return JsonMapper::Declare<T>().toJson(&value);
    }
}

template <class T>
T JsonMapperConvert(const Json& node) {
    if constexpr (std::is_same_v<T, Json>) {
        return node;
    } else {
        const JsonCodec& codec = JsonMapper::Declare<T>();
        T value{};
        if (node == nullptr) {
            if (!codec.holdsAbsent) throw Json::InvalidCastError("Null object cannot be converted to a value type.");
            return value;
        }
        if (node.InjectIntoType() == std::type_index(typeid(T))) {
            const std::shared_ptr<void> kept = node.InjectInto();
            T& target = *static_cast<T*>(kept.get());
            codec.read(node, &target);
            return target;
        }
        codec.read(node, &value);
        return value;
    }
}

template <class T>
    requires std::is_class_v<T>
std::shared_ptr<T> Json::ConvertTo(std::shared_ptr<T> injectInto) {
    if (!IsAbsent()) SetInjectInto(injectInto, typeid(T));
    if (IsAbsent()) return nullptr;
    std::shared_ptr<T> target = injectInto ? std::move(injectInto) : std::make_shared<T>();
    JsonMapper::Declare<T>().read(*this, target.get());
    return target;
}
