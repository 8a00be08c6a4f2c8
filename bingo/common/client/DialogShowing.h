#pragma once

#include "engine/object/Component.h"

namespace Korvane::Bingo::Client {

// Shows or hides a dialog component's object: its own renderer and every direct child.
void ShowDialogParts(engine::Component& dialog, bool shown);

}  // namespace Korvane::Bingo::Client
