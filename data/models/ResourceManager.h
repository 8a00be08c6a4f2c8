#pragma once

#include "data/models/IResourceItem.h"
#include "net/json/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Sprite;
}  // namespace engine

// The registry from resource kind to the item classes that read server arrays and table data,
// and the crediting of server reward lists.
class ResourceManager {
public:
    class InvalidOperationError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };
    using Ctor = std::function<std::shared_ptr<IResourceItem>(const Json&)>;
    struct ClassCtor {
        Ctor ForServerClass;
        Ctor ForPackageClass;
    };

    // The constructor of an item class; the class must be concrete, an IResourceItem and take Json.
    template <class T>
    static Ctor CtorOf() {
        static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "a resource class must be a concrete class");
        static_assert(std::is_base_of_v<IResourceItem, T>, "a resource class must implement IResourceItem");
        static_assert(std::is_constructible_v<T, const Json&>, "a resource class must take one Json");
        return [](const Json& data) -> std::shared_ptr<IResourceItem> { return std::make_shared<T>(data); };
    }

    static void Initialize() { _resourceMap.clear(); }
    // Throws InvalidOperationError "已經註冊過[<kind>]類型的資源類別" for a kind registered already.
    static void AddResourceMap(ResourceItemType itemType, Ctor classForServer, Ctor classForPackage);

    // Throws InvalidOperationError "沒有對應[<kind>]類型的Server資源類別" for a kind without a server class.
    static std::shared_ptr<IResourceItem> GetResoureItemFromServer(const Json& data);
    // One item per element (or member value), in order; nothing is credited.
    static std::vector<std::shared_ptr<IResourceItem>> GetResoureItemsFromServer(const Json& data);
    static std::shared_ptr<IResourceItem> AddResourceItemFromServer(const Json& data);
    // Builds every element first: an element of a kind without a server class is logged and
    // credits nothing; when a known element does not build (no whole count, or a negative one:
    // a reward never takes anything away), or the counts of a kind add up beyond 64 bits, or the
    // money would take the credit beyond 64 bits, nothing of the list is credited (logged). Then
    // credits the built items in order and returns them.
    static std::vector<std::shared_ptr<IResourceItem>> AddResourceItemsFromServer(const Json& data);
    // The same for a charge the server made (an avatar's price): its negative counts take the
    // amounts off.
    static std::vector<std::shared_ptr<IResourceItem>> ApplyChargeFromServer(
        const std::vector<std::vector<int64_t>>& longData);
    static std::vector<std::shared_ptr<IResourceItem>> AddResourceItemsFromServer(
        const std::vector<std::vector<int64_t>>& longData);
    static void AddResourceItems(const std::vector<std::shared_ptr<IResourceItem>>& items);

private:
    static std::vector<std::shared_ptr<IResourceItem>> AddFromServer(const Json& data, bool charge);
    // Why a list of built items is no amount a server could mean (a kind whose counts add up
    // beyond 64 bits, a credit they would take beyond 64 bits); nullopt for one that may be credited.
    static std::optional<std::string> Unbounded(const std::vector<std::shared_ptr<IResourceItem>>& items);

public:
    static void ExAddResourceItems(const std::vector<std::shared_ptr<IResourceItem>>& items, bool showEffect);
    // Not implemented: throws std::logic_error.
    static void ExAddResourceItemsFromServer(const Json& data, bool showNow);

    // The common resource-item pictures, by kind - 1 (the common source manager installs it).
    static inline std::function<std::vector<std::shared_ptr<engine::Sprite>>()> ResourceItemPictures;

protected:
    static const ClassCtor* Find(ResourceItemType type);

private:
    static inline std::map<ResourceItemType, ClassCtor> _resourceMap;
};

// The lobby's resource kinds: money, gold and experience, each from server and table data.
class CSResource : public ResourceManager {
public:
    static void ExInitialize();
    // Throws InvalidOperationError "沒有對應[<kind>]類型的讀表資源類別" for a kind without a table class.
    static std::shared_ptr<IResourceItem> GetResoureItemFromPackage(int32_t itemType, int32_t itemId, int64_t quantity);
    static std::shared_ptr<IResourceItem> GetResoureItemFromServerPackage(const Json& data);
    static std::vector<std::shared_ptr<IResourceItem>> GetResoureItemsFromServerPackage(const Json& data);
    // Not implemented: throws std::logic_error.
    static std::vector<std::shared_ptr<IResourceItem>> GetResoureItemsFromPackage(int32_t packageId);
    // Empty for id 0; any other id throws std::logic_error (not implemented).
    static std::vector<std::shared_ptr<IResourceItem>> GetListRewardFromPackage(int32_t id);
};

class BGUtility {
public:
    // The sum of element 2 over the arrays whose element 0 is type; a matching array shorter
    // than three elements throws std::out_of_range, a sum beyond 64 bits std::overflow_error and
    // (in the Json form) a value that is no whole 64-bit number std::invalid_argument.
    static int64_t GetResourceValue(const std::vector<std::vector<int64_t>>& res, int32_t type);
    static int64_t GetResourceValue(const Json& res, int32_t type);
};
