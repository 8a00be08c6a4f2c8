#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// The particle-effect package as scene components use it: an effect that is shown or not, and a
// cache of named effect templates that hands out (releases) instances at a position.
class ParticleEffect : public Behaviour {
public:
    ParticleEffect() = default;
    ParticleEffect(const ParticleEffect& other) = default;

    bool IsActive() const { return active_; }
    void Active() { active_ = true; }
    void Deactive() { active_ = false; }

private:
    bool active_ = true;
};

class EffectCache : public Behaviour {
public:
    // Templates by object name.
    std::vector<Ref<GameObject>> effects;

    EffectCache() = default;
    EffectCache(const EffectCache& other) : Behaviour(other), effects(other.effects) {}

    // An active instance of the template named `name` at `position`, reusing an instance that has
    // been switched off; null (with a warning) when there is no such template.
    GameObject* ReleaseEffect(const std::string& name, Vector3 position);

private:
    std::vector<Ref<GameObject>> instances_;
};

}  // namespace engine
