#pragma once

#include "engine/runtime/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace shippedsettings {

// The settings as shipped, copied to `work`/settings with the bingo host on a free loop-back
// port, so that runs side by side never share one; the copy's folder.
inline std::filesystem::path CopyTo(const std::filesystem::path& work) {
    const std::filesystem::path settings = work / "settings";
    std::filesystem::copy(engine::BuildPaths::Content() / "settings", settings,
                          std::filesystem::copy_options::recursive);
    std::stringstream bingo;
    bingo << std::ifstream(settings / "bingo.json").rdbuf();
    std::ofstream(settings / "bingo.json")
        << std::regex_replace(bingo.str(), std::regex(R"("port": *[0-9]+)"), R"("port": 0)");
    return settings;
}

}  // namespace shippedsettings
