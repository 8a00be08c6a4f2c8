#pragma once

#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <map>
#include <string>

// The version table "textures/version.txt": bundle address to version. Until it is loaded, and
// for addresses it does not list, every version is -1.
class AssetBundleVersion {
public:
    struct Column {
        int32_t version = -1;
    };
    // The log source of its warnings.
    static constexpr const char* kLogSource = "AssetBundleVersion";
    static bool IsLoaded() { return _isLoaded; }
    static engine::Coroutine Init();
    static int32_t GetVersion(const std::string& url);
    static void Reset();
    // A table body; an unreadable one gives an empty table.
    static std::map<std::string, Column> Parse(const std::string& text);

private:
    static inline bool _isLoaded = false;
    static inline std::map<std::string, Column> _versions;
};
