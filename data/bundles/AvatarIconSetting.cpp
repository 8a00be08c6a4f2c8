/*
 * Turns an avatar count into bundle names.
 */
#include "data/bundles/AvatarIconSetting.h"

#include "data/bundles/PathSetting.h"

std::vector<std::string> AvatarIconSetting::BundleNameList() const {
    // A count of 3 gives 1, 1, 2, 3.
    std::vector<std::string> names{"1"};
    for (int32_t avatar = 1; avatar <= avatarCount_; ++avatar) names.push_back(std::to_string(avatar));
    return names;
}

std::string AvatarIconSetting::RemotePath() const { return PathSetting::Web(); }
