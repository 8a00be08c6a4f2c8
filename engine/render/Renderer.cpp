/*
 * Implements the state shared by the renderers: visibility, sorting and the material slots.
 * materials_ and instanced_ run in parallel, and the setters here keep their lengths equal and
 * clear the flags of what they replace. InstanceAt swaps a shared material for a private copy on
 * demand. The type registrations at the end expose this state by name.
 */
#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// The new renderer starts with the same material pointers but no flags set, so its first
// material() call copies again instead of changing the source's instance.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled_(other.enabled_),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      materials_(other.materials_),
      instanced_(other.materials_.size(), false) {}

bool Renderer::isVisible() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// Goes through the id so that a name absent from the current layers reads as "Default", while the
// stored name stays and applies again once that layer exists.
std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID()); }
int32_t Renderer::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName_); }
void Renderer::SetSortingLayerID(int32_t id) { sortingLayerName_ = SortingLayer::IDToName(id); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        // Only the first slot is replaced; further materials keep their instances.
        materials_.front() = std::move(material);
        instanced_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::InstanceAt(size_t index) {
    std::shared_ptr<Material>& slot = materials_[index];
    // An empty slot stays unflagged and gives null. The index must be in range.
    if (!slot || instanced_[index]) return slot;
    auto copy = std::make_shared<Material>(*slot);
    copy->name = slot->name + " (Instance)";
    slot = std::move(copy);
    instanced_[index] = true;
    return slot;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : InstanceAt(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // Fills the slots with private copies before the list is returned, so the caller gets the
    // instances.
    for (size_t i = 0; i < materials_.size(); ++i) InstanceAt(i);
    return materials_;
}

// A box of no size at the object's position, or at the origin without a transform.
Bounds Renderer::bounds() const {
    Transform* at = transform();
    return Bounds(at ? at->position() : Vector3{}, Vector3{});
}

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    const int32_t layerA = SortingLayer::GetLayerValueFromName(a.sortingLayerName());
    const int32_t layerB = SortingLayer::GetLayerValueFromName(b.sortingLayerName());
    // The layer outranks the order: layer 0 with order 99 comes before layer 1 with order -5. Full
    // ties give false both ways, as std::sort needs.
    if (layerA != layerB) return layerA < layerB;
    return a.sortingOrder_ < b.sortingOrder_;
}

}  // namespace engine

using engine::Renderer;

// Exposes sharedMaterial rather than material, so reading the property makes no copy.
ENGINE_TYPE(engine::Renderer, "engine.Renderer") {
    type.Base<engine::Component>()
        .Property("enabled", &Renderer::enabled, &Renderer::SetEnabled)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial);
}
ENGINE_TYPE(engine::MeshRenderer, "engine.MeshRenderer") { type.Base<engine::Renderer>(); }
ENGINE_TYPE(engine::ParticleSystemRenderer, "engine.ParticleSystemRenderer") {
    type.Base<engine::Renderer>().Field("trailMaterial", &engine::ParticleSystemRenderer::trailMaterial);
}
