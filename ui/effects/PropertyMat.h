#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"

#include <memory>

// Feeds the "_BlendTex" offset that the template's animation moves into the sibling image's
// material, when that material declares it.
class PropertyMat : public engine::Behaviour {
public:
    engine::Vector2 blendTexOffset;
    PropertyMat() = default;
    PropertyMat(const PropertyMat& other) : Behaviour(other), blendTexOffset(other.blendTexOffset) {}

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material_;
};
