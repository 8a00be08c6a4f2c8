#include "bingo/common/TimmerStorage.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"

namespace Korvane::Bingo::Common {

engine::GameObject* CreateUnderTimmerStorage(std::string name) {
    engine::GameObject* holder = engine::GameObject::Create(std::move(name));
    PlaceUnderTimmerStorage(*holder);
    return holder;
}

void PlaceUnderTimmerStorage(engine::GameObject& holder) {
    engine::GameObject* storage = engine::GameObject::Find("TimmerStorage");
    engine::Transform* parent = storage ? storage->transform() : nullptr;
    if (holder.transform()->parent() != parent) holder.transform()->SetParent(parent);
    if (!storage)
        engine::Log::Error("TimmerStorage",
                           "no scene object \"TimmerStorage\"; " + holder.name() + " is placed at the root");
}

}  // namespace Korvane::Bingo::Common
