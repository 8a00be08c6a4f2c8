/*
 * Gives run-time tween and timer holders a common parent in the scene. Creating a holder and
 * putting a kept one back share the same placement, so both end up under the same parent.
 */
#include "bingo/common/TimmerStorage.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

ENGINE_TYPE(Korvane::Bingo::Common::TimmerHolder, "Korvane.Bingo.Common.TimmerHolder") {
    type.Base<engine::Behaviour>();
}

namespace Korvane::Bingo::Common {

engine::GameObject* CreateUnderTimmerStorage(std::string name) {
    engine::GameObject* holder = engine::GameObject::Create(std::move(name));
    PlaceUnderTimmerStorage(*holder);
    return holder;
}

void PlaceUnderTimmerStorage(engine::GameObject& holder) {
    const TimmerHolder* marked = engine::Object::FindObjectOfType<TimmerHolder>();
    engine::GameObject* storage = marked ? marked->gameObject() : engine::GameObject::Find("TimmerStorage");
    engine::Transform* parent = storage ? storage->transform() : nullptr;
    // A null parent means the root, so a holder already there is not moved again. The comparison
    // also spares a kept holder a needless SetParent call.
    if (holder.transform()->parent() != parent) holder.transform()->SetParent(parent);
    if (!storage)
        engine::Log::Error("TimmerStorage",
                           "no scene object \"TimmerStorage\"; " + holder.name() + " is placed at the root");
}

}  // namespace Korvane::Bingo::Common
