#pragma once

#include "engine/object/GameObject.h"

#include <string>

namespace Korvane::Bingo::Common {

// Makes the holder object of a run-time tween or timer: a child of the scene object
// "TimmerStorage", or a root object (with an error naming the holder) when the scene lacks it,
// so the caller's callback still runs.
engine::GameObject* CreateUnderTimmerStorage(std::string name);
// Puts a kept holder back where CreateUnderTimmerStorage would make a new one.
void PlaceUnderTimmerStorage(engine::GameObject& holder);

}  // namespace Korvane::Bingo::Common
