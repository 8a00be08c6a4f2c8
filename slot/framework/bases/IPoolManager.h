#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <deque>
#include <stdexcept>

namespace Korvane {

class IPoolable;

// Keeps instances of one template object for reuse, so play never creates or destroys scene
// objects. Instances are children of the pool's object and live as long as it does. Each Get
// is matched by one Recycle or RecycleToRoot.
class IPoolManager : public engine::Behaviour {
public:
    std::deque<engine::Ref<IPoolable>> pool;
    int32_t defaultPoolSize = 20;
    engine::Ref<IPoolable> poolableTemplate;

    int32_t poolUsingCount() const { return poolUsingCount_; }

    // Fills the queue with defaultPoolSize inactive instances; subclasses call it when created.
    void Setup();
    IPoolable* New();
    // The oldest queued instance, activated, or a new one when none is queued.
    template <class T>
    T* Get() {
        T* typed = dynamic_cast<T*>(Take());
        if (!typed) throw std::logic_error("IPoolManager: the template is not of the requested type");
        return typed;
    }
    void Recycle(IPoolable* poolable);
    void RecycleToRoot(IPoolable* poolable);
    // Disposes every active instance in the pool's object tree.
    void RecycleAll();

private:
    IPoolable* Take();
    void Queue(IPoolable* poolable);

    int32_t poolUsingCount_ = 0;
};

}  // namespace Korvane
