#pragma once

#include "engine/object/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What draws an object: enabled flag, sorting layer and order, materials, bounds.
//
// sharedMaterial is the material as assigned, possibly shared with other renderers. Reading
// material() the first time makes a copy named "<name> (Instance)" that belongs to this renderer
// and replaces the shared one here; later reads return that copy. Assigning a material again
// starts over.
class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an active object; nothing is drawn, so no camera is asked whether it sees it.
    bool isVisible() const;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int32_t sortingLayerID() const;
    void SetSortingLayerID(int32_t id);
    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::vector<std::shared_ptr<Material>> materials();

    virtual Bounds bounds() const;

    // Drawing order: sorting layer value, then sortingOrder; true when `a` is drawn before `b`.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

private:
    std::shared_ptr<Material> InstanceAt(size_t index);

    bool enabled_ = true;
    std::string sortingLayerName_ = "Default";
    int32_t sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;  // materials_[i] is this renderer's own copy
};

// A renderer for meshes; held as its materials and sorting only.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

// The renderer of a particle system: its materials and the trail's.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer&) = default;

    std::shared_ptr<Material> trailMaterial;
};

}  // namespace engine
