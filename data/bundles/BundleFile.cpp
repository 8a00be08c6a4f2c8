#include "data/bundles/BundleFile.h"

#include <algorithm>

std::optional<BundleData> BundleFile::GetDataByName(const std::string& name) const {
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const BundleData& data) { return data.name == name; });
    if (it == bundles.end()) return std::nullopt;
    return *it;
}

void BundleFile::RemoveData(const std::string& name) {
    std::erase_if(bundles, [&](const BundleData& data) { return data.name == name; });
}

void BundleFile::AddData(std::string name, std::string size, std::string md5) {
    bundles.push_back(BundleData{std::move(name), std::move(size), std::move(md5)});
}
