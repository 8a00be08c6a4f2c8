#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"

#include <memory>

// Feeds the "_BlendTex" offset that the template's animation moves into the material the sibling
// image draws with under its masks, once the image has one.
class PropertyMat_Mask : public engine::Behaviour {
public:
    engine::Vector2 blendTexOffset;

    PropertyMat_Mask() = default;
    PropertyMat_Mask(const PropertyMat_Mask& other) : Behaviour(other), blendTexOffset(other.blendTexOffset) {}

    const std::shared_ptr<engine::Material>& material() const { return material_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> image_;
    std::shared_ptr<engine::Material> material_;
};
