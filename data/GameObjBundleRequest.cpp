/*
 * Loads a named prefab from a bundle, giving an empty Any when there is none.
 */
#include "data/GameObjBundleRequest.h"

#include "engine/object/GameObject.h"

engine::Any GameObjBundleRequest::LoadObject(engine::AssetBundle& bundle, const std::string& name) const {
    auto prefab = bundle.LoadAsset<engine::GameObject>(name);
    return prefab ? engine::Any(std::move(prefab)) : engine::Any();
}
