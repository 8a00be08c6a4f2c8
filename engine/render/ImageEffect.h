#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace engine {

// A component that changes each image the camera on its object renders, before it is shown. When
// it starts it makes its material from `shader`; on a device that cannot render into textures,
// or without a shader, it switches itself off.
class ImageEffect : public Behaviour {
public:
    ImageEffect() = default;
    ImageEffect(const ImageEffect& other) : Behaviour(other), shader(other.shader) {}

    std::shared_ptr<Shader> shader;

    // Draws what `source` holds, changed, into `destination`.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;

    const std::shared_ptr<Material>& effectMaterial() const { return material_; }

protected:
    void Start() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
