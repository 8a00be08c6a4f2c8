#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Korvane {

class IPoolManager;

// An instance a pool hands out; disposing it returns it to its pool.
class IPoolable : public engine::Behaviour {
public:
    engine::Ref<IPoolManager> manager;

    virtual void Setup(IPoolManager* owner);
    virtual void Dispose();
    virtual void DisposeToRoot();
};

}  // namespace Korvane
