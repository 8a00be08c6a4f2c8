#pragma once

#include "data/models/IGameDatas.h"
#include "engine/reflect/TypeNames.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

// One registry of shared instances, one per type, kept in registration order.
template <class Interface>
class TypeInstanceRegistry {
public:
    class NotSupportedError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };
    class InvalidOperationError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    // A type to register, with what the registration checks need to know of it; a default entry
    // stands for a null entry and is skipped.
    struct TypeEntry {
        std::optional<std::type_index> type;
        std::string name;
        bool isConcreteClass = false;
        bool implementsInterface = false;
        bool hasDefaultConstructor = false;
        std::function<std::pair<std::shared_ptr<void>, Interface*>()> create;

        template <class T>
        static TypeEntry Of() {
            TypeEntry entry;
            entry.type = std::type_index(typeid(T));
            entry.name = engine::UnqualifiedName(typeid(T));
            entry.isConcreteClass = std::is_class_v<T> && !std::is_abstract_v<T>;
            entry.implementsInterface = std::is_base_of_v<Interface, T>;
            entry.hasDefaultConstructor = std::is_default_constructible_v<T>;
            if constexpr (std::is_base_of_v<Interface, T> && std::is_default_constructible_v<T> &&
                          !std::is_abstract_v<T>) {
                entry.create = [] {
                    auto object = std::make_shared<T>();
                    Interface* view = object.get();
                    return std::pair<std::shared_ptr<void>, Interface*>(std::move(object), view);
                };
            }
            return entry;
        }
    };

    template <class T>
    static void Register(std::shared_ptr<T> data) {
        Interface* view = data.get();
        Entries().insert_or_assign(std::type_index(typeid(T)), Stored{std::move(data), view, Order()++});
    }
    // Throws NotSupportedError "沒有對應的資料: <type name>" when none of type T is registered.
    template <class T>
    static T& Get() {
        auto it = Entries().find(std::type_index(typeid(T)));
        if (it == Entries().end()) throw NotSupportedError("沒有對應的資料: " + engine::UnqualifiedName(typeid(T)));
        return *static_cast<T*>(it->second.object.get());
    }
    template <class T>
    static bool Contains() {
        return Entries().count(std::type_index(typeid(T))) != 0;
    }
    // Empties every registered instance, in registration order.
    static void Clear() {
        for (Interface* instance : InOrder()) instance->Clear();
    }
    // Forgets every instance.
    static void Reset() { Entries().clear(); }

protected:
    static void InitializeWith(const std::vector<TypeEntry>& types, const std::string& interfaceMessage) {
        Entries().clear();
        for (const TypeEntry& entry : types) {
            if (!entry.type) continue;
            if (!entry.isConcreteClass) throw InvalidOperationError("註冊[" + entry.name + "]必須是class定義的類別");
            if (!entry.implementsInterface) throw InvalidOperationError("註冊[" + entry.name + interfaceMessage);
            if (!entry.hasDefaultConstructor || !entry.create)
                throw InvalidOperationError("註冊[" + entry.name + "]必須有建構式");
            if (Entries().count(*entry.type))
                throw std::invalid_argument("An item with the same key has already been added.");
            auto [object, view] = entry.create();
            Entries().emplace(*entry.type, Stored{std::move(object), view, Order()++});
        }
    }

    static std::vector<Interface*> InOrder() {
        std::vector<std::pair<size_t, Interface*>> list;
        for (const auto& [type, stored] : Entries()) list.emplace_back(stored.order, stored.view);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Interface*> instances;
        for (const auto& [order, view] : list) instances.push_back(view);
        return instances;
    }

private:
    struct Stored {
        std::shared_ptr<void> object;
        Interface* view;
        size_t order;
    };
    static std::map<std::type_index, Stored>& Entries() {
        static std::map<std::type_index, Stored> entries;
        return entries;
    }
    static size_t& Order() {
        static size_t order = 0;
        return order;
    }
};

// The lobby's data records, one per type, found by type.
class GameDatasManager : public TypeInstanceRegistry<IGameDatas> {
public:
    // Replaces the registry with one new instance of each type, in order; throws
    // InvalidOperationError naming the first type that is abstract, not a record or has no
    // parameterless constructor (the types before it stay registered).
    static void Initialize(const std::vector<TypeEntry>& dataTypes) {
        InitializeWith(dataTypes, "]必須實作[IGameDatas]介面");
    }
    template <class... T>
    static void Initialize() {
        Initialize({TypeEntry::template Of<T>()...});
    }

    // The lobby web service reads and stores the player's token in the registered UserData.
    static void BindWebService();
};
