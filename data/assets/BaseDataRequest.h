#pragma once

#include "data/assets/DataTransfer.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

// Whether and how the objects a request loads stay in a data storage.
enum class StorageType : int32_t { Not = 0, WeakSave = 1, StrongSave = 2 };

// What a data-manager load asks for and, once it ran, what it found: results by storage key.
class BaseDataRequest {
public:
    BaseDataRequest(std::string key, int32_t ver) : _key(std::move(key)), _ver(ver) {}
    virtual ~BaseDataRequest() = default;

    const std::string& key() const { return _key; }

    // The storage key of the result: the key without its extension.
    virtual std::string ResPath() const;
    virtual std::string DownloadPath() const { return _key; }
    virtual int32_t Ver() const { return _ver; }
    virtual bool IsCheckLocal() const { return true; }
    // The result taken from a finished transfer; every request kind overrides both.
    virtual engine::Any GetData(const DataTransfer* transfer) const;
    virtual std::type_index GetDataType() const;

    bool IsAsyncRes = false;
    StorageType storageType = StorageType::WeakSave;

    // Adds a result; a key already present keeps its value (logged).
    void AddData(const std::string& key, engine::Any data);
    // The result under key; empty when none.
    engine::Any Item(const std::string& key) const;
    // Adds or replaces.
    void SetItem(const std::string& key, engine::Any data) { _datas[key] = std::move(data); }
    size_t Count() const { return _datas.size(); }
    engine::Any MainData() const { return Item(ResPath()); }

protected:
    std::string _key;
    int32_t _ver;
    std::map<std::string, engine::Any> _datas;
};
