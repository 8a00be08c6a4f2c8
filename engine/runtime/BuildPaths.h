#pragma once

#include <filesystem>

namespace engine {

// Where a program of this build finds what the build made beside it: the authored content, the
// packed bundles, the devserver's player store. Each is its environment variable when set
// (CASINO_CONTENT_DIR, CASINO_BUNDLE_DIR, CASINO_DEVSERVER_DATA_DIR), else the entry of
// `casino-build-paths.txt` in the nearest folder above the running program. Nothing is compiled
// in, so no object of the build names the checkout and a clone elsewhere reuses the compiler cache.
// Each throws std::runtime_error when neither says.
class BuildPaths {
public:
    static std::filesystem::path Content();
    static std::filesystem::path Bundles();
    static std::filesystem::path DevServerData();
};

}  // namespace engine
