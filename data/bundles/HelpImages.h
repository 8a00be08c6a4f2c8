#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

// The pictures a help bundle's object carries: the pages of a game's help, or a button's art.
class HelpImages : public engine::Behaviour {
public:
    HelpImages() = default;
    HelpImages(const HelpImages& other) = default;

    std::vector<std::shared_ptr<engine::Sprite>> HelpImg;
};
