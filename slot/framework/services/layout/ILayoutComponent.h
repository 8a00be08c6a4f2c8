#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Korvane {

// An item the layout setters arrange: it reports its size along each axis (0 in the base).
class ILayoutComponent : public engine::Behaviour {
public:
    virtual float GetHeight() { return 0; }
    virtual float GetWidth() { return 0; }
};

// The items on `root` and on active objects below it, depth first in sibling order.
std::vector<engine::Ref<ILayoutComponent>> CollectLayoutItems(engine::GameObject& root);

// The items of `items` that still exist.
std::vector<ILayoutComponent*> LiveLayoutItems(const std::vector<engine::Ref<ILayoutComponent>>& items);

}  // namespace Korvane
