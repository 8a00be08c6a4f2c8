#pragma once

#include "engine/object/GameObject.h"

#include <memory>
#include <string_view>

// Prefab templates from the built-in resources ("prefabs/Message/MessageNormal" finds
// "prefabs/Message/MessageNormal.json"), read once per path and kept for the run.
class ResourcePrefabs {
public:
    // The template, or null when there is no such resource or it is not a readable prefab (the
    // reason is logged).
    static std::shared_ptr<engine::GameObject> Load(std::string_view path);
    static void Clear();
};
