#pragma once

#include <string>
#include <vector>

// The item classes by kind, as a settings asset of the built-in resources ("ResourceItemSettings").
// The lobby registers its item classes in code; this list is kept for tools that read it.
class ResourceItemSettings {
public:
    struct Entry {
        std::string Name;
        std::string Type;  // the registered item class, e.g. "ResourceItem.MoneyItem"
        std::string ServerClassName;
        std::string PackageClassName;
    };

    std::vector<Entry> ResourceItems;

    // Loaded once; empty (with a logged error) when the asset is missing or malformed.
    static const ResourceItemSettings& Instance();
    // Throws std::invalid_argument naming what is wrong.
    static ResourceItemSettings Parse(const std::string& text);
};
