#pragma once

// Engine-internal: the object store. Not for code outside engine/.

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

#include "engine/reflect/TypeRegistry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::detail {

struct DeferredDestroy {
    RefBase object;
    double due;
    bool done;
};

struct InvokeEntry {
    Ref<Behaviour> owner;
    Behaviour* target;
    std::string_view name;  // the method's own name, kept by the type registry like the method
    const MethodInfo* method;
    double due;
    double rate;  // 0: once
    int32_t frame;
    bool cancelled;
};

struct World {
    static World& Get();

    std::vector<std::unique_ptr<GameObject>> gameObjects;
    std::vector<std::unique_ptr<Object>> graveyard;

    // Behaviours enabled and active, in the order they became so; null where one left.
    std::vector<Behaviour*> enabled;
    size_t enabledHoles = 0;
    int32_t iterating = 0;
    std::vector<Behaviour*> startQueue;

    std::vector<DeferredDestroy> deferred;
    std::vector<InvokeEntry> invokes;
    int32_t invokesIterating = 0;

    // Objects whose hooks wait until the trees being built are complete.
    int32_t constructionDepth = 0;
    std::vector<GameObject*> constructing;
    // Where new root objects go while a scene is built (0: the active scene).
    int32_t creationScene = 0;
    // Depth of OnDisable and OnDestroy calls under way.
    int32_t teardownDepth = 0;
};

}  // namespace engine::detail
