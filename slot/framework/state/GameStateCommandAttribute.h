#pragma once

#include "slot/framework/state/GameState.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Korvane::Slot {

// The state or states a command class is written for. The authoring tools read it to offer each
// state's list only the commands meant for it; nothing reads it while a game runs. A class takes
// its tag in its own registry block, beside its fields.
class GameStateCommandAttribute {
public:
    std::vector<GameState> state;

    explicit GameStateCommandAttribute(GameState one) : state{one} {}
    explicit GameStateCommandAttribute(std::vector<GameState> states) : state(std::move(states)) {}

    template <class Command>
    static void Tag(GameStateCommandAttribute attribute) {
        Tag(std::type_index(typeid(Command)), std::move(attribute));
    }
    static void Tag(std::type_index command, GameStateCommandAttribute attribute);

    // A command class's tag, by its type or by its registered full name; null when it has none.
    static const GameStateCommandAttribute* Of(std::type_index command);
    static const GameStateCommandAttribute* Of(std::string_view commandFullName);
    // The full names of the registered command classes tagged for `gameState`, sorted.
    static std::vector<std::string> CommandsFor(GameState gameState);
};

}  // namespace Korvane::Slot
