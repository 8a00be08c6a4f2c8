#include "engine/object/World.h"

namespace engine::detail {

World& World::Get() {
    // Never destroyed: nothing runs hooks at exit.
    static World* world = new World();
    return *world;
}

}  // namespace engine::detail
