#pragma once

#include "engine/object/Behaviour.h"

#include <string>

namespace Korvane {

// Authoring data: where a game's help-page pictures are collected from.
class HelpImageCollect : public engine::Behaviour {
public:
    std::string folder;
    std::string path;
};

}  // namespace Korvane
