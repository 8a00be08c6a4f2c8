#pragma once

#include "data/BundleDataRequest.h"
#include "data/assets/DataObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// Objects kept by key and version, each held strongly or through a non-owning reference.
class DatasStorage {
public:
    class DataStruct {
    public:
        DataStruct(const DataObject& data, int32_t ver, ::StorageType type);
        int32_t Ver;
        ::StorageType StorageType;
        // Null once a weakly held object has been released elsewhere.
        DataObject Data() const;
        bool IsValid() const { return Data().HasValue(); }

    private:
        DataObject _data;  // strong: holds the object; weak: the boxing only
        std::weak_ptr<void> weak_;
    };

    virtual ~DatasStorage() = default;
    virtual std::string Name() const { return "DataStorage"; }

    // Types other than WeakSave and StrongSave keep nothing.
    void Add(const std::string& key, const engine::Any& data, int32_t ver, ::StorageType storageType);
    // The object stored under key in at least version ver; empty otherwise.
    engine::Any Load(const std::string& key, int32_t ver) const;
    void Remove(const std::string& key);
    // Removes every entry whose type is at most storageType.
    void Clear(::StorageType storageType);
    void ClearAll() { _datas.clear(); }
    void Print() const;
    size_t Count() const { return _datas.size(); }

private:
    std::map<std::string, DataStruct> _datas;
};
