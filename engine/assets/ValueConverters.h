#pragma once

#include "engine/assets/ValueReader.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/TypeNames.h"
#include "engine/reflect/TypeRegistry.h"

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
