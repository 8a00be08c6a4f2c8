#pragma once

#include "ui/effects/LightSweepComponent.h"

#include "engine/object/Ref.h"
#include "engine/render/Material.h"

#include <map>
#include <memory>

namespace Game::LightSweep {

// The scene's light sweeps by source material and by shared copy.
class LightSweepManager : public engine::Behaviour {
public:
    LightSweepManager() = default;
    LightSweepManager(const LightSweepManager& other) : Behaviour(other) {}

    static LightSweepManager* Instance();
    // The shared copy for a source material; the material itself when no sweep owns it.
    std::shared_ptr<engine::Material> GetSharedMaterial(const std::shared_ptr<engine::Material>& orignal);
    void Play(const std::shared_ptr<engine::Material>& sharedMaterial);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    bool built_ = false;
    std::map<const engine::Material*, engine::Ref<LightSweepComponent>> Pool;
    std::map<const engine::Material*, engine::Ref<LightSweepComponent>> SharedPool;
};

}  // namespace Game::LightSweep
