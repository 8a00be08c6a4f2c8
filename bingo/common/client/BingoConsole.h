#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Client {

// What a player sees of a running Quenmoor game, as console lines: the state, the meters, the
// cards with their marked cells, the balls, the pattern prizes, the buttons that can be pressed
// (with their tap paths) and every dialog that shows. It reads the model and the flow's
// controllers, not the views. Main thread only.
class BingoConsole {
public:
    // No lines while no Quenmoor scene is up.
    static std::vector<std::string> Lines();
    // Whether the object is a button of the game the flow takes no press on now (a press it
    // would drop unseen); false for anything else.
    static bool RefusesTap(const engine::GameObject& target);
    // Adds Lines() to what the program's `show` prints, and RefusesTap to what `tap` checks.
    static void Install();
};

}  // namespace Korvane::Bingo::Client
