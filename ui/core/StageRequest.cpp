/*
 * Builds a bundle request whose list holds one name, that of the stage id, and works out at the
 * time of asking which object the stage goes under.
 */
#include "ui/core/StageRequest.h"

#include "data/DatasManager.h"
#include "engine/object/GameObject.h"

#include <stdexcept>

StageRequest::StageRequest(std::string bundleName, SID sid, int32_t version, engine::GameObject* parent)
    : BundleDataRequest(std::move(bundleName), version, {std::string(SIDName(sid))}), Sid(sid), _parent(parent) {}

engine::GameObject* StageRequest::Parent() const {
    if (engine::GameObject* parent = _parent.Get()) return parent;
    if (engine::GameObject* root = engine::GameObject::Find(StageControl::DefaultRootName())) return root;
    throw std::out_of_range("RequestAddStage : Default Canvas is Null");
}

// Without an owning shared_ptr, shared_from_this throws std::bad_weak_ptr here.
engine::Coroutine StageRequest::LoadStage() { return DatasManager::Load(shared_from_this(), {}, {}); }
