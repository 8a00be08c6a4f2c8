#pragma once

#include "data/assets/BaseGetter.h"
#include "engine/reflect/Any.h"

#include <string>
#include <typeindex>
#include <vector>

// A bundle through the versioned bundle cache, with the names of the objects wanted from it.
class BundleGetter : public BaseGetter {
public:
    BundleGetter() = default;
    explicit BundleGetter(std::vector<std::string> objectKeys) : ObjectKeys(std::move(objectKeys)) {}
    std::vector<std::string> ObjectKeys;

    std::string ResKey() const override { return key_; }
    void CreateRequest(const std::string& key, int32_t ver) override;
    engine::Any GetData() const override;
    std::type_index GetDataType() const override { return typeid(engine::AssetBundle); }

private:
    std::string key_;
};
