#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}  // namespace engine

// Components without behaviour: templates carry them so that code and tools can find a part by
// type. They exist to be named in prefab files.

// An entry of the invite-friends list.
class InviteFriendItem : public engine::Behaviour {};

class SystemMessage : public engine::Behaviour {};

class LoadControl {};

// The versions a build once shipped as, and the store address that goes with them.
class VersionCheck : public engine::Behaviour {
public:
    std::vector<std::string> oldversionlist;
    std::string apppath;
};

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
