/*
 * Links source materials to the shared copies that sweeps animate. The first lookup builds two
 * maps, from source material to sweep and from shared copy to sweep, so a graphic can swap its
 * material and later have the sweep played through the copy it holds. Keys are addresses, so an
 * equal but separate material is not found.
 */
#include "ui/effects/LightSweepManager.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(LightSweepManager, "Game.LightSweep.LightSweepManager") { type.Base<Behaviour>(); }

namespace {

Ref<LightSweepManager>& TheInstance() {
    static Ref<LightSweepManager> instance;
    return instance;
}

}  // namespace

LightSweepManager* LightSweepManager::Instance() { return TheInstance().Get(); }

void LightSweepManager::Awake() { TheInstance() = this; }

void LightSweepManager::OnDestroy() {
    // Another manager may have taken over in its Awake; only the registered one clears the
    // reference.
    if (TheInstance().Get() == this) TheInstance() = Ref<LightSweepManager>();
}

void LightSweepManager::Build() {
    if (built_) return;
    built_ = true;
    for (LightSweepComponent* sweep : gameObject()->GetComponentsInChildren<LightSweepComponent>(false)) {
        // A second sweep on the same material ends the scan; entries added before it stay in use,
        // and later calls do not scan again.
        if (!Pool.emplace(sweep->MaterialId(), sweep).second ||
            !SharedPool.emplace(sweep->SharedMaterialId(), sweep).second) {
            DebugEx::LogError("LightSweepManager: two sweeps share a material");
            return;
        }
    }
}

std::shared_ptr<Material> LightSweepManager::GetSharedMaterial(const std::shared_ptr<Material>& orignal) {
    Build();
    auto it = Pool.find(orignal.get());
    if (it == Pool.end() || !it->second) return orignal;
    return it->second->SharedMaterial();
}

void LightSweepManager::Play(const std::shared_ptr<Material>& sharedMaterial) {
    Build();
    auto it = SharedPool.find(sharedMaterial.get());
    if (it != SharedPool.end() && it->second) it->second->Play();
}

}  // namespace Game::LightSweep
