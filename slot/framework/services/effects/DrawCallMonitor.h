#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Korvane {

// A development display of draw calls; nothing in the game reads it.
class DrawCallMonitor : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    int32_t selfCostCall = 10;  // the draw calls the display itself costs
};

}  // namespace Korvane
