#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>

namespace engine {
class GameObject;
}

// Fills the recycling layout group's children as they change place: each shows its position + 1.
class InfiniteLayoutGroupTestPanel : public engine::Behaviour {
public:
    void SetItemData(int32_t index, engine::GameObject* go);
};
