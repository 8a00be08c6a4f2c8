#pragma once

namespace Korvane::Slot::Test {

// The program's --scene-bundle: a test loader on the folder, with its buttons, instead of the lobby.
class SceneBundleOpening {
public:
    static void Install();
};

}  // namespace Korvane::Slot::Test
