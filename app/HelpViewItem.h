#pragma once

#include "engine/object/Behaviour.h"

#include <string>

// Marks a help page by its title's string id.
class HelpViewItem : public engine::Behaviour {
public:
    HelpViewItem() = default;
    HelpViewItem(const HelpViewItem& other) = default;

    std::string titleID;
};
