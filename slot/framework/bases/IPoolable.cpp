/*
 * Remembers the pool that made the instance and hands it back there on disposal. Without a
 * manager, both ways of disposing do nothing.
 */
#include "slot/framework/bases/IPoolable.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/IPoolManager.h"

namespace Korvane {

void IPoolable::Setup(IPoolManager* owner) { manager = owner; }

void IPoolable::Dispose() {
    if (manager) manager->Recycle(this);
}

void IPoolable::DisposeToRoot() {
    if (manager) manager->RecycleToRoot(this);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::IPoolable, "Korvane.IPoolable") {
    type.Base<engine::Behaviour>().Field("manager", &Korvane::IPoolable::manager);
}
