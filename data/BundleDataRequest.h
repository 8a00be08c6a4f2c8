#pragma once

#include "data/assets/BaseDataRequest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A request for named objects of the asset bundle at `key`, version `ver`. The data manager fills
// it with each object under the object's storage key, ResPaths(i).
class BundleDataRequest : public BaseDataRequest {
public:
    BundleDataRequest(std::string key, int32_t ver, std::vector<std::string> objectKeys);

    // The storage key of object i: the bundle name and the object key, both without extension,
    // joined by "/"; empty when there is no such object key.
    virtual std::string ResPaths(size_t i) const;
    // Only a request for one object has a main result.
    bool IsCheckLocal() const override { return _objectKeys.size() == 1; }
    std::string ResPath() const override { return IsCheckLocal() ? ResPaths(0) : std::string(); }
    // The bundle file: the name without extension and the platform's bundle suffix.
    std::string DownloadPath() const override;
    engine::Any GetData(const DataTransfer* transfer) const override;
    std::type_index GetDataType() const override { return typeid(engine::AssetBundle); }
    virtual const std::vector<std::string>& ObjectKeys() const { return _objectKeys; }
    virtual void SetObjectKeys(std::vector<std::string> keys) { _objectKeys = std::move(keys); }

    // Loads every named object from the bundle, one at a time, into the results.
    virtual engine::Coroutine HandleBundleData(std::shared_ptr<engine::AssetBundle> bundle);

protected:
    // An object of the bundle by name, of any type the data storage serves; empty when absent.
    virtual engine::Any LoadObject(engine::AssetBundle& bundle, const std::string& name) const;

private:
    std::vector<std::string> _objectKeys;
};
