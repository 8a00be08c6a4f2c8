/*
 * Puts a copy of the flash template under a parent and returns it, or null when loading or copying
 * fails.
 */
#include "lobby/rewards/CommonGetRewardFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/widgets/GameObjectExtension.h"

engine::GameObject* CommonGetRewardFX::addObject(engine::GameObject* parent) {
    std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load(TemplatePath);
    if (!prefab) return nullptr;
    engine::GameObject* copy = GameObjectExtension::ExAddChild(parent, prefab.get());
    // Switched on explicitly, so a template stored inactive still shows.
    if (copy) copy->SetActive(true);
    return copy;
}

ENGINE_TYPE(CommonGetRewardFX, "CommonGetRewardFX") { type.Base<engine::Behaviour>(); }
