#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace Korvane {

// Reads a version text of the app's built-in resources, which the game shows and reports.
class VersionLoader : public engine::Behaviour {
public:
    std::string versionPath;
    std::shared_ptr<engine::TextAsset> versionInfo;
    std::string title;
    std::string info;

    // Loads the text once; with none, title and info stay as they are.
    void Load();
};

}  // namespace Korvane
