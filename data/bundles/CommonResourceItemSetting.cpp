#include "data/bundles/CommonResourceItemSetting.h"

#include "data/bundles/PathSetting.h"

std::vector<std::string> CommonResourceItemSetting::BundleNameList() const {
    std::vector<std::string> names;
    for (int32_t key : keys_) names.push_back("item" + std::to_string(static_cast<int16_t>(key)));
    return names;
}

std::string CommonResourceItemSetting::RemotePath() const { return PathSetting::Streaming(); }
