/*
 * Hands out effect objects by name, reusing switched-off instances before copying a template.
 * Instances are tracked by weak-style references that are tested before use, and a handed-out one
 * becomes reusable once its object is inactive.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

namespace engine {

GameObject* EffectCache::ReleaseEffect(const std::string& name, Vector3 position) {
    // Must come first: the loop below dereferences each reference without testing it.
    std::erase_if(instances_, [](const Ref<GameObject>& instance) { return !instance; });
    GameObject* effect = nullptr;
    for (const Ref<GameObject>& instance : instances_)
        if (instance->name() == name && !instance->activeSelf()) effect = instance.Get();
    if (!effect) {
        const GameObject* original = nullptr;
        for (const Ref<GameObject>& candidate : effects)
            if (candidate && candidate->name() == name) original = candidate.Get();
        if (!original) {
            Log::Warning("EffectCache", "no effect named \"" + name + "\"");
            return nullptr;
        }
        effect = Object::Instantiate(*original, transform());
        // The reuse search compares names, so a copy under another name would never be found
        // again.
        effect->SetName(name);
        instances_.emplace_back(effect);
    }
    effect->transform()->SetPosition(position);
    effect->SetActive(true);
    // An instance switched off earlier may still be marked inactive, so the flag is set again;
    // effects without the component are fine.
    if (auto* shown = effect->GetComponent<ParticleEffect>()) shown->Active();
    return effect;
}

}  // namespace engine

ENGINE_TYPE(engine::ParticleEffect, "engine.ParticleEffect") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(engine::EffectCache, "engine.EffectCache") {
    type.Base<engine::Behaviour>().Field("effects", &engine::EffectCache::effects);
}
