/*
 * Hands out material copies from one map that both getters share, so a name first requested
 * through either returns the same instance from the other.
 */
#include "ui/effects/MaterialSevice.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

ENGINE_TYPE(MaterialSevice, "MaterialSevice") {}

std::shared_ptr<engine::Material> MaterialSevice::GetTMPSharedMaterial(
    const std::string& name, const std::shared_ptr<engine::Material>& material) {
    // The name alone is the key: a hit ignores `material`, even when it is null or a different
    // one.
    if (auto it = instanceMaterials.find(name); it != instanceMaterials.end()) return it->second;
    // Nothing is cached here, so a later call with a material can still fill the name.
    if (!material) return nullptr;
    auto copy = std::make_shared<engine::Material>(*material);
    if (material->shader()) copy->SetShader(engine::Shader::Find(material->shader()->name));
    instanceMaterials[name] = copy;
    return copy;
}

std::shared_ptr<engine::Material> MaterialSevice::GetMeshMaterial(const std::string& name,
                                                                  const std::shared_ptr<engine::Material>& material) {
    if (auto it = instanceMaterials.find(name); it != instanceMaterials.end()) {
        engine::Log::Info("MaterialSevice", "Return Shared material");
        return it->second;
    }
    return GetTMPSharedMaterial(name, material);
}
