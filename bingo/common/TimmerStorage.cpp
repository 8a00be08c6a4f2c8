#include "bingo/common/TimmerStorage.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"

namespace Korvane::Bingo::Common {

engine::GameObject* CreateUnderTimmerStorage(std::string name) {
    engine::GameObject* holder = engine::GameObject::Create(std::move(name));
    if (engine::GameObject* storage = engine::GameObject::Find("TimmerStorage"))
        holder->transform()->SetParent(storage->transform());
    else
        engine::Log::Error("TimmerStorage", "no scene object \"TimmerStorage\"; " + holder->name() + " is placed at the root");
    return holder;
}

}  // namespace Korvane::Bingo::Common
