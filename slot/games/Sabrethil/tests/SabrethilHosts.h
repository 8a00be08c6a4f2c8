#pragma once

#include "engine/object/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sabrethiltest {

// An object the test dresses while inactive; kept in hosts so the test can destroy it at its end.
inline engine::GameObject* Host(std::vector<engine::GameObject*>& hosts, const std::string& name) {
    engine::GameObject* host = engine::GameObject::Create(name);
    host->SetActive(false);
    hosts.push_back(host);
    return host;
}

// One reel of the reversal view, on an object of its own under the view's root.
inline engine::GameObject* ReelUnder(engine::GameObject* root, int32_t reel) {
    engine::GameObject* object = engine::GameObject::Create("Reel" + std::to_string(reel));
    object->transform()->SetParent(root->transform());
    return object;
}

}  // namespace sabrethiltest
