#pragma once

#include <optional>
#include <string>
#include <vector>

// One bundle of a bundle list: its name, size and MD5, as text.
struct BundleData {
    std::string name;
    std::string size;
    std::string md5;
};

// A list of bundles by name.
class BundleFile {
public:
    std::vector<BundleData> bundles;

    // The first record with that name.
    std::optional<BundleData> GetDataByName(const std::string& name) const;
    bool ContainsData(const std::string& name) const { return GetDataByName(name).has_value(); }
    // Removes every record of that name, keeping the others in order.
    void RemoveData(const std::string& name);
    void AddData(std::string name, std::string size, std::string md5);
};
