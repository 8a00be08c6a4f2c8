#pragma once

#include "data/bundles/SampleBundleManager.h"

#include <memory>
#include <string>
#include <typeindex>

// One asset (or scene) load through the sample bundle manager.
class BundleRequestBaseV2 {
public:
    BundleRequestBaseV2(std::string assetBundleName, std::string assetName)
        : AssetBundleName(std::move(assetBundleName)), AssetName(std::move(assetName)) {}
    virtual ~BundleRequestBaseV2() = default;

    std::string AssetBundleName;
    std::string AssetName;
    std::shared_ptr<void> Asset;
    std::shared_ptr<SampleBundleManager::LoadOperation> Request;

    // The loaded asset of the request's kind; the base has none to give.
    virtual std::shared_ptr<void> GetAsset() const;
    virtual std::type_index GetDataType() const;
};

// The kinds by what they load.
template <class T>
class TypedBundleRequestV2 : public BundleRequestBaseV2 {
public:
    using BundleRequestBaseV2::BundleRequestBaseV2;
    std::shared_ptr<void> GetAsset() const override { return Request ? Request->asset() : nullptr; }
    std::type_index GetDataType() const override { return typeid(T); }
};
