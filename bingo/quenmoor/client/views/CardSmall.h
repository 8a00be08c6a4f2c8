#pragma once

#include "engine/object/Component.h"

namespace Korvane::Bingo::Quenmoor {

// Marks the small cards of a scene; it has no behaviour.
class CardSmall : public engine::Behaviour {};

}  // namespace Korvane::Bingo::Quenmoor
