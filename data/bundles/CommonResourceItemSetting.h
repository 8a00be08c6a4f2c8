#pragma once

#include "data/bundles/LoadImagBaseSetting.h"

#include <cstdint>

// Resource-item sprites "item" followed by each resource key. Keys are read as 16-bit numbers,
// as the item artwork has always been named.
class CommonResourceItemSetting : public LoadImagBaseSetting {
public:
    explicit CommonResourceItemSetting(std::vector<int32_t> keys) : keys_(std::move(keys)) {}
    std::vector<std::string> BundleNameList() const override;
    std::string Path() const override { return "commonresource/items"; }
    std::string RemotePath() const override;

private:
    std::vector<int32_t> keys_;
};
