#pragma once

#include "data/bundles/LoadImagBaseSetting.h"

#include <cstdint>

// Avatar sprites: index i holds avatar i, and index 0 repeats avatar 1.
class AvatarIconSetting : public LoadImagBaseSetting {
public:
    explicit AvatarIconSetting(int32_t avatarCount) : avatarCount_(avatarCount) {}
    std::vector<std::string> BundleNameList() const override;
    std::string Path() const override { return "avataricon/prefabs/avataricon"; }
    std::string RemotePath() const override;

private:
    int32_t avatarCount_;
};
