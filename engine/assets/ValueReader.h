#pragma once

#include "engine/reflect/Any.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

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

}  // namespace engine
