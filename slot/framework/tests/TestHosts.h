#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <string>
#include <vector>

namespace slottest {

// An object a test builds: one under `parent` goes with its parent, one at the top is kept in
// `hosts` for DestroyHosts at the test's end.
inline engine::GameObject* Host(std::vector<engine::GameObject*>& hosts, const std::string& name,
                                engine::GameObject* parent = nullptr) {
    engine::GameObject* host = engine::GameObject::Create(name);
    if (parent)
        host->transform()->SetParent(parent->transform());
    else
        hosts.push_back(host);
    return host;
}

inline void DestroyHosts(std::vector<engine::GameObject*>& hosts) {
    for (engine::GameObject* host : hosts) engine::Object::DestroyImmediate(host);
    hosts.clear();
}

}  // namespace slottest
