#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

#include <string>

namespace Korvane::Bingo::Common {

// Marks the scene object that holds the run-time tweens and timers where a title names it
// otherwise than "TimmerStorage".
class TimmerHolder : public engine::Behaviour {};

// Makes the holder object of a run-time tween or timer: a child of the scene's object marked
// TimmerHolder, else of the scene object "TimmerStorage", or a root object (with an error naming
// the holder) when the scene has neither, so the caller's callback still runs.
engine::GameObject* CreateUnderTimmerStorage(std::string name);
// Puts a kept holder back where CreateUnderTimmerStorage would make a new one.
void PlaceUnderTimmerStorage(engine::GameObject& holder);

}  // namespace Korvane::Bingo::Common
