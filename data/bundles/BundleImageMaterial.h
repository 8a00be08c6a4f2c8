#pragma once

#include "engine/object/Behaviour.h"

// On an image of a template loaded from a bundle: gives the graphic a fresh material of the same
// shader (found again by name) and main texture.
class BundleImageMaterial : public engine::Behaviour {
public:
    BundleImageMaterial() = default;
    BundleImageMaterial(const BundleImageMaterial& other) : Behaviour(other) {}

protected:
    void Awake() override;
};
