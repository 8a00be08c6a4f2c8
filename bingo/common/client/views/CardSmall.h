#pragma once

#include "engine/object/Behaviour.h"

namespace Korvane::Bingo::Client {

// Marks the small cards of a scene; it has no behaviour.
class CardSmall : public engine::Behaviour {};

}  // namespace Korvane::Bingo::Client
