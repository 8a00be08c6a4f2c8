#pragma once

#include "engine/object/Behaviour.h"

// One shape placed under a sprite mask; its owner copies a template of it and moves and
// activates the copies where the mask must cut.
class SpriteMaskingPart : public engine::Behaviour {
public:
    SpriteMaskingPart() = default;
    SpriteMaskingPart(const SpriteMaskingPart&) = default;
};
