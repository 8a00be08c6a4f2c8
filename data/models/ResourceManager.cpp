/*
 * Builds resource items from arrays of [kind, item id, count] and credits them to the player. A
 * static map, filled by CSResource::ExInitialize, gives for each kind one constructor for server
 * data and one for table data, so it must run before items are built. Reward lists and charges
 * share AddFromServer, which builds and checks the whole list before it credits the first item.
 * The package methods put table values into the same array form, and BGUtility only adds up counts
 * without building items.
 */
#include "data/models/ResourceManager.h"

#include "data/models/ExpItem.h"
#include "data/models/GoldItem.h"
#include "data/models/MoneyItem.h"

#include "core/DebugEx.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/runtime/Log.h"

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kLogSource = "ResourceManager";

// Casts element 0 without a range check. A code outside the enum, such as 9, simply has no entry
// in the map and is then reported by its number.
ResourceItemType KindOf(const Json& data) { return static_cast<ResourceItemType>(data[0].IntValue()); }

// Gives plain number lists the nested array form of server data, so {{2, 0, 500}} becomes [[2, 0,
// 500]] and both sources share one path.
Json ToJson(const std::vector<std::vector<int64_t>>& longData) {
    Json list = Json::New();
    list.SetIsArray(true);
    for (const std::vector<int64_t>& item : longData) {
        Json entry = Json::New();
        entry.SetIsArray(true);
        for (int64_t value : item) entry.AddItem(Json(value));
        list.AddItem(entry);
    }
    return list;
}

// Collects the values in iteration order and drops the keys. Data for which IsObject is false
// gives an empty list, so callers then do nothing instead of failing.
std::vector<Json> Elements(const Json& data) {
    std::vector<Json> elements;
    if (data.IsObject())
        for (const JsonEntry& entry : data) elements.push_back(entry.value);
    return elements;
}

}  // namespace

void ResourceManager::AddResourceMap(ResourceItemType itemType, Ctor classForServer, Ctor classForPackage) {
    // Checked before the write, so a second registration of a kind throws and leaves the first one
    // in place.
    if (_resourceMap.count(itemType))
        throw InvalidOperationError("已經註冊過[" + ResourceItemTypeName(itemType) + "]類型的資源類別");
    _resourceMap[itemType] = ClassCtor{std::move(classForServer), std::move(classForPackage)};
}

// The pointer leads into the map itself and holds until Initialize clears it; adding other kinds
// does not move it.
const ResourceManager::ClassCtor* ResourceManager::Find(ResourceItemType type) {
    auto it = _resourceMap.find(type);
    return it == _resourceMap.end() ? nullptr : &it->second;
}

std::shared_ptr<IResourceItem> ResourceManager::GetResoureItemFromServer(const Json& data) {
    const ResourceItemType kind = KindOf(data);
    const ClassCtor* ctor = Find(kind);
    // A kind registered with an empty server constructor counts as unknown, since calling an empty
    // std::function would throw a less helpful error.
    if (!ctor || !ctor->ForServerClass)
        throw InvalidOperationError("沒有對應[" + ResourceItemTypeName(kind) + "]類型的Server資源類別");
    return ctor->ForServerClass(data);
}

// All or nothing: the first element of an unknown kind throws and the items built before it are
// dropped, whereas AddFromServer skips such an element.
std::vector<std::shared_ptr<IResourceItem>> ResourceManager::GetResoureItemsFromServer(const Json& data) {
    std::vector<std::shared_ptr<IResourceItem>> items;
    for (const Json& element : Elements(data)) items.push_back(GetResoureItemFromServer(element));
    return items;
}

// Builds and credits one entry at once. An unknown kind throws to the caller here and is not just
// logged.
std::shared_ptr<IResourceItem> ResourceManager::AddResourceItemFromServer(const Json& data) {
    std::shared_ptr<IResourceItem> item = GetResoureItemFromServer(data);
    item->AddToResource();
    return item;
}

std::vector<std::shared_ptr<IResourceItem>> ResourceManager::AddResourceItemsFromServer(const Json& data) {
    return AddFromServer(data, false);
}

std::vector<std::shared_ptr<IResourceItem>> ResourceManager::ApplyChargeFromServer(
    const std::vector<std::vector<int64_t>>& longData) {
    return AddFromServer(ToJson(longData), true);
}

// The shared path of rewards and charges. Crediting comes last, after every element has been built
// and checked, so each early return leaves the player's data as it was.
std::vector<std::shared_ptr<IResourceItem>> ResourceManager::AddFromServer(const Json& data, bool charge) {
    std::vector<std::shared_ptr<IResourceItem>> items;
    for (const Json& element : Elements(data)) {
        const ResourceItemType kind = KindOf(element);
        const ClassCtor* ctor = Find(kind);
        if (!ctor || !ctor->ForServerClass) {
            // Thrown, it would stop the list there and the reward flow that credits it (its panel's
            // close included); the entry is refused with the registry's own words, the rest paid.
            engine::Log::Error(kLogSource, "沒有對應[" + ResourceItemTypeName(kind) +
                                               "]類型的Server資源類別: " + element.ToString() + " not credited");
            continue;
        }
        try {
            items.push_back(ctor->ForServerClass(element));
            // Only rewards must not be negative. The throw lands in the catch below, so one bad
            // entry refuses the whole list; a charge such as [2, 0, -300] passes.
            if (!charge && items.back()->Count() < 0)
                throw std::invalid_argument("reward entry " + element.ToString() + " has a negative count");
        } catch (const std::exception& error) {
            engine::Log::Error(kLogSource, "reward list " + data.ToString() + " not credited: " + error.what());
            return {};
        }
    }
    // Needs the complete list, because counts that each fit in 64 bits can still overflow
    // together.
    if (const std::optional<std::string> why = Unbounded(items)) {
        engine::Log::Error(kLogSource, "reward list " + data.ToString() + " not credited: " + *why);
        return {};
    }
    AddResourceItems(items);
    return items;
}

// Adds up the counts per kind, then tries the money total against the player's present credit.
// Nothing is changed; the answer is a reason for the log or nullopt.
std::optional<std::string> ResourceManager::Unbounded(const std::vector<std::shared_ptr<IResourceItem>>& items) {
    std::map<ResourceItemType, int64_t> totals;
    for (const auto& item : items) {
        int64_t& total = totals[item->ResourceType()];
        // The builtin returns true when the sum does not fit. Two counts of 4611686018427387904
        // give 9223372036854775808, one more than int64_t can hold.
        if (__builtin_add_overflow(total, item->Count(), &total))
            return "its kind " + std::to_string(static_cast<int32_t>(item->ResourceType())) + " adds up beyond 64 bits";
    }
    const auto money = totals.find(ResourceItemType::MONEY);
    int64_t credit = 0;
    // The contents check comes first, so the credit is only read when UserData is registered;
    // without it just the totals per kind are tested.
    if (money != totals.end() && GameDatasManager::Contains<Common::Data::UserData>() &&
        __builtin_add_overflow(GameDatasManager::Get<Common::Data::UserData>().Credit, money->second, &credit))
        return "it takes the credit beyond 64 bits";
    return std::nullopt;
}

// Takes the reward path, so negative counts are refused here; a server charge has to go through
// ApplyChargeFromServer.
std::vector<std::shared_ptr<IResourceItem>> ResourceManager::AddResourceItemsFromServer(
    const std::vector<std::vector<int64_t>>& longData) {
    const Json data = ToJson(longData);
    DebugEx::Log("<color=red>[AddResourceItemsFromServer]</color>:" + data.ToString());
    return AddResourceItemsFromServer(data);
}

void ResourceManager::AddResourceItems(const std::vector<std::shared_ptr<IResourceItem>>& items) {
    for (const auto& item : items) item->AddToResource();
}

void ResourceManager::ExAddResourceItems(const std::vector<std::shared_ptr<IResourceItem>>& items,
                                         bool /*showEffect*/) {
    AddResourceItems(items);
}

void ResourceManager::ExAddResourceItemsFromServer(const Json&, bool) {
    throw std::logic_error("The method or operation is not implemented.");
}

void CSResource::ExInitialize() {
    // Empties the map first, so that a repeated call registers the kinds afresh; otherwise
    // AddResourceMap would throw on MONEY.
    Initialize();
    AddResourceMap(ResourceItemType::MONEY, CtorOf<ResourceItem::MoneyItem>(), CtorOf<ResourceItem::MoneyItem>());
    AddResourceMap(ResourceItemType::GOLD, CtorOf<ResourceItem::GoldItem>(), CtorOf<ResourceItem::GoldItem>());
    AddResourceMap(ResourceItemType::EXP, CtorOf<ResourceItem::ExpItem>(), CtorOf<ResourceItem::ExpItem>());
}

// Packs the three values in the element order of server entries, so one item class can read both:
// (2, 0, 500) becomes [2, 0, 500] and gives a MoneyItem with a count of 500.
std::shared_ptr<IResourceItem> CSResource::GetResoureItemFromPackage(int32_t itemType, int32_t itemId,
                                                                     int64_t quantity) {
    const auto kind = static_cast<ResourceItemType>(itemType);
    const ClassCtor* ctor = Find(kind);
    if (!ctor || !ctor->ForPackageClass)
        throw InvalidOperationError("沒有對應[" + ResourceItemTypeName(kind) + "]類型的讀表資源類別");
    Json data = Json::New();
    data.SetIsArray(true);
    data.AddItem(Json(itemType));
    data.AddItem(Json(itemId));
    data.AddItem(Json(quantity));
    return ctor->ForPackageClass(data);
}

// Reads a server entry but builds it with the table constructor of its kind. The quantity is read
// as 64-bit, the other two as 32-bit.
std::shared_ptr<IResourceItem> CSResource::GetResoureItemFromServerPackage(const Json& data) {
    return GetResoureItemFromPackage(data[0].IntValue(), data[1].IntValue(), data[2].LongValue());
}

std::vector<std::shared_ptr<IResourceItem>> CSResource::GetResoureItemsFromServerPackage(const Json& data) {
    std::vector<std::shared_ptr<IResourceItem>> items;
    for (const Json& element : Elements(data)) items.push_back(GetResoureItemFromServerPackage(element));
    return items;
}

std::vector<std::shared_ptr<IResourceItem>> CSResource::GetResoureItemsFromPackage(int32_t) {
    throw std::logic_error("The method or operation is not implemented.");
}

std::vector<std::shared_ptr<IResourceItem>> CSResource::GetListRewardFromPackage(int32_t id) {
    if (id == 0) return {};
    throw std::logic_error("The method or operation is not implemented.");
}

// For type 2, {{2, 0, 100}, {1, 0, 5}, {2, 0, 50}} gives 150. Negative counts lower the sum, and a
// list without the kind gives 0.
int64_t BGUtility::GetResourceValue(const std::vector<std::vector<int64_t>>& res, int32_t type) {
    int64_t sum = 0;
    for (const std::vector<int64_t>& item : res) {
        if (item.empty() || item[0] != type) continue;
        // Tested after the kind, so a short array of another kind is passed over without an error.
        if (item.size() < 3)
            throw std::invalid_argument("a reward entry of kind " + std::to_string(type) + " has no count");
        // On overflow the sum is given up with an exception, as a wrapped total would look like a
        // real amount.
        if (__builtin_add_overflow(sum, item[2], &sum))
            throw std::overflow_error("the rewards of kind " + std::to_string(type) + " add up beyond 64 bits");
    }
    return sum;
}

// Converts the complete list before adding up, so a value that is no whole number fails the call
// even in an entry of another kind. An element without values becomes an empty array, which the
// other overload skips.
int64_t BGUtility::GetResourceValue(const Json& res, int32_t type) {
    std::vector<std::vector<int64_t>> arrays;
    for (const Json& element : Elements(res)) {
        std::vector<int64_t> values;
        for (const Json& value : Elements(element)) {
            const std::optional<int64_t> number = value.ExactLongValue();
            if (!number)
                throw std::invalid_argument("reward entry " + element.ToString() +
                                            " holds a value that is no whole number");
            values.push_back(*number);
        }
        arrays.push_back(std::move(values));
    }
    return GetResourceValue(arrays, type);
}
