#pragma once

namespace engine {

class GameObject;

// True from the moment a destroy of `object` or of an ancestor begins: its tree can no longer
// change, so hooks that run during the teardown (OnDisable) leave it as it is.
bool IsBeingDestroyed(const GameObject& object);

}  // namespace engine
