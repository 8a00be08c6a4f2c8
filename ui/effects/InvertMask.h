#pragma once

#include "engine/runtime/Vector.h"
#include "engine/ui/Mask.h"

// A UI mask that lets touches through only outside its rectangle.
class InvertMask : public engine::Mask {
public:
    InvertMask() = default;
    InvertMask(const InvertMask& other) : Mask(other) {}
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};
