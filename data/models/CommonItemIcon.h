#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class CountableResourceItem;

// The icon of a reward item: background by kind, the kind's picture and "x<count>".
class CommonItemIcon : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> BgSet;  // by ResourceBg - 1
    engine::Ref<engine::Image> UIBgImage;
    engine::Ref<engine::Image> UIImage;
    engine::Ref<engine::Text> UINumberTxt;

    CommonItemIcon() = default;
    CommonItemIcon(const CommonItemIcon& other) = default;

    void InitialUIInfo(const CountableResourceItem& item);
};
