#pragma once

#include "engine/object/Behaviour.h"

namespace Korvane::Bingo::Mirazel {

// The doll beside Mirazel's cards carries this mark and nothing else: the scene names it so that
// the doll's object keeps its place in the layout.
class MirazelDollController : public engine::Behaviour {};

}  // namespace Korvane::Bingo::Mirazel
