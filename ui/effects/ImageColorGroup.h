#pragma once

#include "engine/ui/Graphic.h"
#include "ui/effects/ColorGroup.h"

#include <vector>

// Sets or tweens the colour or transparency of every UI graphic of a group at once.
class ImageColorGroup : public ColorGroup<engine::Graphic> {
public:
    std::vector<engine::Ref<engine::Graphic>> allGraphic;

    ImageColorGroup() = default;
    ImageColorGroup(const ImageColorGroup& other) : ColorGroup(other), allGraphic(other.allGraphic) {}

protected:
    std::tuple<std::vector<engine::Ref<engine::Graphic>>&> Members() override { return {allGraphic}; }
};
