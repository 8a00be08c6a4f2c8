#include "data/BundleDataRequest.h"

#include "core/extensions/StringExtension.h"

BundleDataRequest::BundleDataRequest(std::string key, int32_t ver, std::vector<std::string> objectKeys)
    : _key(std::move(key)), _ver(ver), _objectKeys(std::move(objectKeys)) {}

std::string BundleDataRequest::ResPaths(size_t i) const {
    if (i >= _objectKeys.size()) return {};
    return StringExtension::ExRemoveExtension(_key) + "/" + StringExtension::ExRemoveExtension(_objectKeys[i]);
}

engine::Any BundleDataRequest::Item(const std::string& key) const {
    auto it = _datas.find(key);
    return it == _datas.end() ? engine::Any() : it->second;
}

void BundleDataRequest::SetItem(const std::string& key, engine::Any data) { _datas[key] = std::move(data); }
