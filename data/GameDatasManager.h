#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

// The registry of the app's data objects, one per type, registered at start-up.
class GameDatasManager {
public:
    class NotSupportedError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    template <class T>
    static void Register(std::shared_ptr<T> data) {
        Datas()[std::type_index(typeid(T))] = std::move(data);
    }
    // Throws NotSupportedError "沒有對應的資料: <type name>" when none of type T is registered.
    template <class T>
    static T& Get() {
        auto it = Datas().find(std::type_index(typeid(T)));
        if (it == Datas().end()) throw NotSupportedError("沒有對應的資料: " + TypeName(typeid(T)));
        return *std::static_pointer_cast<T>(it->second);
    }
    static void Clear() { Datas().clear(); }

    // The lobby web service reads and stores the player's token in the registered UserData.
    static void BindWebService();

private:
    static std::map<std::type_index, std::shared_ptr<void>>& Datas();
    static std::string TypeName(const std::type_info& type);
};
