#pragma once

#include "engine/render/Material.h"

#include <map>
#include <memory>
#include <string>

// Shared material copies of a slot scene: one copy per material name, bound through the
// injection container.
class MaterialSevice {
public:
    MaterialSevice() = default;
    virtual ~MaterialSevice() = default;
    virtual void Setup() {}

    void Init(std::shared_ptr<engine::Material> defaultMaterial) { this->defaultMaterial = std::move(defaultMaterial); }
    const std::shared_ptr<engine::Material>& GetSpriteSharedMaterial() const { return defaultMaterial; }
    // The copy cached under `name`, else a new copy of `material` on the shader of the same name.
    std::shared_ptr<engine::Material> GetTMPSharedMaterial(const std::string& name,
                                                           const std::shared_ptr<engine::Material>& material);
    std::shared_ptr<engine::Material> GetMeshMaterial(const std::string& name,
                                                      const std::shared_ptr<engine::Material>& material);

    std::map<std::string, std::shared_ptr<engine::Material>> instanceMaterials;
    std::shared_ptr<engine::Material> defaultMaterial;
};
