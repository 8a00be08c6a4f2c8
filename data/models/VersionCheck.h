#pragma once

#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

// The versions a build once shipped as, and the store address that goes with them.
class VersionCheck : public engine::Behaviour {
public:
    std::vector<std::string> oldversionlist;
    std::string apppath;
};
