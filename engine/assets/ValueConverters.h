#pragma once

#include "engine/reflect/Any.h"
#include "engine/reflect/TypeNames.h"
#include "engine/reflect/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Object;

// A scene or prefab file that cannot be read: "<file>: <place>: <reason>".
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object or component a file names, resolved once the file's objects exist. index -1: null.
struct FileRef {
    int32_t index = -1;
};

// The objects made from a file, for values that name them.
class BuiltObjects {
public:
    virtual ~BuiltObjects() = default;
    virtual Object* Resolve(FileRef ref) const = 0;
};

// A value read from a file: ready at once, or finished once the objects it names exist.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(Any ready) : ready_(std::move(ready)) {}
    static FieldValue Late(std::function<Any(const BuiltObjects&)> finish) {
        FieldValue value;
        value.late_ = std::move(finish);
        return value;
    }

    bool IsLate() const { return static_cast<bool>(late_); }
    const Any& ready() const { return ready_; }
    Any Finish(const BuiltObjects& objects) const { return late_ ? late_(objects) : ready_; }

private:
    Any ready_;
    std::function<Any(const BuiltObjects&)> late_;
};

// What a reader reaches besides its JSON: the file's name, the objects it names, its bundle.
class FileScope {
public:
    virtual ~FileScope() = default;
    virtual const std::string& fileName() const = 0;
    // The bundle the file came from ("" for none); asset references without a bundle look there.
    virtual const std::string& homeBundle() const = 0;
    // A reference by a path of names from a top object, checked once the whole file is read; a
    // failure then names `place`. `component` is a full type name or empty.
    virtual FileRef AddRef(std::string path, std::string component, std::type_index target, std::string place) = 0;
    // A reference to an object outside the file (a prefab asset's template), kept alive by `owner`
    // as long as the file's objects can be made.
    virtual FileRef AddExternal(Object* object, std::shared_ptr<void> owner) = 0;
};

// One JSON value of a file and its place there ("objects[0].components[1].fields.speed"). Every
// failure throws SceneFileError naming the file and the place.
class ValueReader {
public:
    ValueReader(const nlohmann::json& value, FileScope& scope, std::string place = {})
        : value_(&value), scope_(&scope), place_(std::move(place)) {}

    const nlohmann::json& json() const { return *value_; }
    FileScope& scope() const { return *scope_; }
    const std::string& place() const { return place_; }
    [[noreturn]] void Fail(std::string_view reason) const;

    // Fails unless the value is an object (or array) of that shape.
    void ExpectObject() const;
    void ExpectArray() const;
    // Fails when the object has a key not listed.
    void AllowKeys(std::initializer_list<std::string_view> known) const;
    bool Has(std::string_view key) const;
    // A member; fails when the value is not an object or lacks the key.
    ValueReader Member(std::string_view key) const;
    ValueReader Element(size_t index) const;
    size_t size() const { return value_->size(); }

    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    uint64_t Unsigned() const;
    double Number() const;
    float Float() const;
    const std::string& String() const;

    // A value for a field of this C++ type: by a registered converter, as a registered enum (name
    // or number), or as an asset handle (std::shared_ptr<T> of a type with a registered loader).
    FieldValue Read(std::type_index type) const;
    // A value that names no object of the file.
    template <class T>
    T ReadNow() const {
        FieldValue value = Read(typeid(T));
        if (value.IsLate()) Fail("expected a value that names no object");
        return value.ready().As<T>();
    }
    // {"ref": "Top/Child", "component": "engine.Image"} (component optional), or {"asset": ...}
    // naming a prefab, seen as `target` (GameObject, Transform or a component class); null: null.
    FileRef ReadRef(std::type_index target) const;
    // {"asset": "bundle:name"} ("name" alone: the file's own bundle) or {"resource": "path"},
    // loaded as `assetType`; null for JSON null.
    std::shared_ptr<void> ReadAsset(std::type_index assetType) const;

private:
    ValueReader Child(const nlohmann::json& value, std::string place) const {
        return ValueReader(value, *scope_, std::move(place));
    }

    const nlohmann::json* value_;
    FileScope* scope_;
    std::string place_;
};

// One field of a component or record read from a file: a value, or references set once the
// file's objects exist (Ref and std::vector<Ref> fields).
struct FieldRead {
    const FieldInfo* field = nullptr;
    FieldValue value;
    bool isRef = false;
    std::vector<FileRef> refs;

    bool IsLate() const { return isRef || value.IsLate(); }
    // `object` points to an object of the class the field came from; `objects` is needed when late.
    void Apply(void* object, const BuiltObjects* objects) const;
};

// A JSON object's members as fields of `type`, in the order the class declares them; an unknown
// name fails.
std::vector<FieldRead> ReadFields(const ValueReader& reader, const TypeInfo& type);

// How file values become field values, by the field's C++ type. bool, the integer types, float,
// double, std::string, std::optional<std::string> (null or a string), Decimal, Vector2/3/4, Color
// and Color32 are built in, each with its std::vector; registered enums and asset handles need no
// entry. A converter that throws fails the file with its message.
class ValueConverters {
public:
    using Converter = std::function<FieldValue(const ValueReader&)>;

    // T from its JSON, and std::vector<T> from a JSON array of them. `read` returns T, or a
    // FieldValue holding T when the value names objects of the file (FieldValue::Late).
    template <class T, class F>
    static void Register(F read) {
        using R = std::invoke_result_t<F&, const ValueReader&>;
        Converter one;
        if constexpr (std::is_same_v<R, FieldValue>) {
            one = [read](const ValueReader& reader) { return read(reader); };
        } else {
            static_assert(std::is_same_v<std::decay_t<R>, T>, "the converter must return T or FieldValue");
            one = [read](const ValueReader& reader) { return FieldValue(Any(read(reader))); };
        }
        Add(typeid(T), one);
        Add(typeid(std::vector<T>), [one](const ValueReader& reader) { return ReadList<T>(reader, one); });
    }
    // A registered, copyable class read as a JSON object of its registered fields, and its
    // std::vector; fields not named keep their defaults.
    template <class T>
    static void RegisterRecord() {
        Register<T>([](const ValueReader& reader) {
            const TypeInfo* type = TypeRegistry::Of(typeid(T));
            if (!type) reader.Fail(DescribeType(typeid(T)) + " is not registered");
            return ReadRecord(
                reader, *type, [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
                [](const void* object) {
                    return std::static_pointer_cast<void>(std::make_shared<T>(*static_cast<const T*>(object)));
                },
                [](const void* object) { return Any(*static_cast<const T*>(object)); });
        });
    }
    static void Add(std::type_index type, Converter converter);
    static const Converter* Find(std::type_index type);

private:
    static FieldValue ReadRecord(const ValueReader& reader, const TypeInfo& type,
                                 const std::function<std::shared_ptr<void>()>& make,
                                 std::function<std::shared_ptr<void>(const void*)> copy,
                                 std::function<Any(const void*)> box);

    template <class T>
    static FieldValue ReadList(const ValueReader& reader, const Converter& one) {
        reader.ExpectArray();
        std::vector<FieldValue> items;
        items.reserve(reader.size());
        bool late = false;
        for (size_t i = 0; i < reader.size(); ++i) {
            items.push_back(one(reader.Element(i)));
            late |= items.back().IsLate();
        }
        auto collect = [items = std::move(items)](const BuiltObjects* objects) {
            std::vector<T> list;
            list.reserve(items.size());
            for (const FieldValue& item : items)
                list.push_back(objects ? item.Finish(*objects).As<T>() : item.ready().As<T>());
            return Any(std::move(list));
        };
        if (!late) return FieldValue(collect(nullptr));
        return FieldValue::Late([collect](const BuiltObjects& objects) { return collect(&objects); });
    }
};

}  // namespace engine
