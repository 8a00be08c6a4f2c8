/*
 * Keeps objects by key in one map, each entry with a version and a hold type. Add decides whether
 * the entry already there may stay; Load goes through Data(), which re-attaches a weakly held
 * object or comes back empty once it has died. Dead entries are not swept: they stay in the map,
 * and in the logged size, until replaced, removed or cleared.
 */
#include "data/assets/DatasStorage.h"

#include "core/DebugEx.h"

DatasStorage::DataStruct::DataStruct(const DataObject& data, int32_t ver, ::StorageType type)
    : Ver(ver),
      StorageType(type),
      _data(type == ::StorageType::StrongSave ? data : data.WithPtr(nullptr)),
      weak_(data.ptr()) {}

DataObject DatasStorage::DataStruct::Data() const {
    if (StorageType == ::StorageType::StrongSave) return _data;
    // lock() takes shared ownership for the caller, so the object cannot die between the check and
    // its use.
    std::shared_ptr<void> alive = weak_.lock();
    return alive ? _data.WithPtr(std::move(alive)) : DataObject();
}

void DatasStorage::Add(const std::string& key, const engine::Any& data, int32_t ver, ::StorageType storageType) {
    if (storageType != ::StorageType::WeakSave && storageType != ::StorageType::StrongSave) return;
    const DataObject object = DataObject::FromAny(data);
    if (!object.HasValue()) return;
    auto it = _datas.find(key);
    // The old entry stays only if it is alive, at least as new and held the same way: with a
    // strong version 3 stored, adding a strong 2 is ignored, while a weak 2 replaces it.
    if (it != _datas.end() && it->second.IsValid() && it->second.Ver >= ver && it->second.StorageType == storageType) {
        DebugEx::Log(Name(), " Add key [", key, "] already exist.");
        return;
    }
    // emplace leaves an existing key untouched, so the old entry has to go first.
    if (it != _datas.end()) _datas.erase(it);
    _datas.emplace(key, DataStruct(object, ver, storageType));
    DebugEx::Log(Name(), " Size : ", static_cast<int32_t>(_datas.size()), " [Add :", key, "]");
}

engine::Any DatasStorage::Load(const std::string& key, int32_t ver) const {
    auto it = _datas.find(key);
    if (it == _datas.end() || it->second.Ver < ver) return {};
    return it->second.Data().ToAny();
}

void DatasStorage::Remove(const std::string& key) {
    auto it = _datas.find(key);
    if (it == _datas.end()) return;
    DebugEx::Log(Name(), " Remove [", key, "] Ver [", it->second.Ver, "]");
    _datas.erase(it);
}

void DatasStorage::Clear(::StorageType storageType) {
    std::erase_if(_datas, [storageType](const auto& entry) {
        return static_cast<int32_t>(entry.second.StorageType) <= static_cast<int32_t>(storageType);
    });
}

void DatasStorage::Print() const {
    DebugEx::LogWarning(Name(), " Size : ", static_cast<int32_t>(_datas.size()));
    std::string keys;
    for (const auto& [key, entry] : _datas) keys += key + "\n";
    DebugEx::LogWarning(Name(), " : ", keys);
}
