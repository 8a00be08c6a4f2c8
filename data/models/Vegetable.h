#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

enum class VegetableType { Bulb = 0, Grain = 1, Fruit = 2, Plant = 3, Squash = 4 };

// The element of an editor list example; the app does not use it.
struct Vegetable {
    std::string name;
    float plantHeight = 0;
    VegetableType vegetableType = VegetableType::Bulb;
    std::shared_ptr<engine::Sprite> image;
    engine::Ref<engine::Component> component;
    engine::Ref<engine::Behaviour> namedMonoBeahviour;
    int32_t aaa = 0;
};
