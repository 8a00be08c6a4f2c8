#pragma once

#include "slot/framework/ui/FreeBoardView.h"

namespace Korvane::Slot::Quibbert {

// The start board of the respins; the framework's boards with the game's own sequence.
class FeatureStartView_Quibbert : public FreeBoardView {};

}  // namespace Korvane::Slot::Quibbert
