/*
 * Reuses scene objects through a first-in, first-out queue. Take reactivates the oldest entry that
 * still exists or makes a new one, and Queue deactivates an instance before storing it. An
 * instance must come back once per Take: a second return would lower the count again and queue the
 * same object twice.
 */
#include "slot/framework/bases/IPoolManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/IPoolable.h"

namespace Korvane {

void IPoolManager::Setup() {
    for (int32_t i = 0; i < defaultPoolSize; ++i) Queue(New());
}

IPoolable* IPoolManager::New() {
    if (!poolableTemplate) throw std::logic_error("IPoolManager: no template");
    IPoolable* made = engine::Object::Instantiate(*poolableTemplate.Get(), transform());
    // Gives the instance its manager, without which Dispose would not bring it back.
    made->Setup(this);
    return made;
}

IPoolable* IPoolManager::Take() {
    ++poolUsingCount_;
    while (!pool.empty()) {
        engine::Ref<IPoolable> next = pool.front();
        pool.pop_front();
        if (!next) continue;  // destroyed with its parent object meanwhile
        next->gameObject()->SetActive(true);
        return next.Get();
    }
    return New();
}

void IPoolManager::Queue(IPoolable* poolable) {
    poolable->gameObject()->SetActive(false);
    pool.emplace_back(poolable);
}

void IPoolManager::Recycle(IPoolable* poolable) {
    --poolUsingCount_;
    Queue(poolable);
}

void IPoolManager::RecycleToRoot(IPoolable* poolable) {
    --poolUsingCount_;
    // For an instance moved under another parent during use: back under the pool, it no longer
    // goes when that parent is destroyed.
    poolable->transform()->SetParent(transform());
    Queue(poolable);
}

void IPoolManager::RecycleAll() {
    for (IPoolable* active : GetComponentsInChildren<IPoolable>()) active->Dispose();
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::IPoolManager, "Korvane.IPoolManager") {
    type.Base<engine::Behaviour>()
        .Field("defaultPoolSize", &Korvane::IPoolManager::defaultPoolSize)
        .Field("poolableTemplate", &Korvane::IPoolManager::poolableTemplate);
}
