#pragma once

#include "data/bundles/BundleRequestBaseV2.h"

// A scene of a bundle, loaded alone or added to the open ones.
class SceneBundleRequestV2 : public BundleRequestBaseV2 {
public:
    using BundleRequestBaseV2::BundleRequestBaseV2;
    bool IsAdditive = false;
    // The scene load never consults it.
    std::type_index GetDataType() const override { return typeid(SceneBundleRequestV2); }
};
