#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// A recycled child of the recycling layout group's demo: shows its 1-based position.
class InfiniteLayoutGroupTestItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void SetData(int32_t index);
};
