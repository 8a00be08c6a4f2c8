#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Whether and how the objects a request loads stay in the data-storage cache.
enum class StorageType : int32_t { Not = 0, WeakSave = 1, StrongSave = 2 };

// A request for named objects of the asset bundle at `key`, version `ver`. The data manager fills
// it with each object under the object's storage key, ResPaths(i).
class BundleDataRequest {
public:
    BundleDataRequest(std::string key, int32_t ver, std::vector<std::string> objectKeys);

    const std::string& key() const { return _key; }
    int32_t Ver() const { return _ver; }
    const std::vector<std::string>& ObjectKeys() const { return _objectKeys; }

    StorageType storageType = StorageType::Not;

    // The storage key of object i: the bundle name and the object key, both without extension,
    // joined by "/"; empty when there is no such object key.
    std::string ResPaths(size_t i) const;
    // The key of the main data: ResPaths(0).
    std::string ResPath() const { return ResPaths(0); }

    // The object loaded under key; empty when none.
    engine::Any Item(const std::string& key) const;
    // Adds or replaces.
    void SetItem(const std::string& key, engine::Any data);
    engine::Any MainData() const { return Item(ResPath()); }
    size_t Count() const { return _datas.size(); }

private:
    std::string _key;
    int32_t _ver;
    std::vector<std::string> _objectKeys;
    std::map<std::string, engine::Any> _datas;
};
