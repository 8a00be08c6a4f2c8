/*
 * Keeps one tag per command class, keyed by C++ type, and answers lookups in both directions: from
 * a command to its states, and from a state to its commands. The type registry translates between
 * types and full names.
 */
#include "slot/framework/state/GameStateCommandAttribute.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <map>

namespace Korvane::Slot {

namespace {

// Filled while the registry blocks run at start-up, read only afterwards.
std::map<std::type_index, GameStateCommandAttribute>& Tags() {
    // Created on first use, so registry blocks can tag in any start-up order, and never deleted,
    // so it outlasts other statics at exit.
    static auto* tags = new std::map<std::type_index, GameStateCommandAttribute>();
    return *tags;
}

}  // namespace

void GameStateCommandAttribute::Tag(std::type_index command, GameStateCommandAttribute attribute) {
    // Tagging a class again replaces its earlier tag.
    Tags().insert_or_assign(command, std::move(attribute));
}

const GameStateCommandAttribute* GameStateCommandAttribute::Of(std::type_index command) {
    const auto found = Tags().find(command);
    return found == Tags().end() ? nullptr : &found->second;
}

const GameStateCommandAttribute* GameStateCommandAttribute::Of(std::string_view commandFullName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(commandFullName);
    return type ? Of(type->CppType()) : nullptr;
}

std::vector<std::string> GameStateCommandAttribute::CommandsFor(GameState gameState) {
    std::vector<std::string> names;
    for (const auto& [command, attribute] : Tags()) {
        if (std::find(attribute.state.begin(), attribute.state.end(), gameState) == attribute.state.end()) continue;
        // A tagged type that is not registered has no full name to offer and is left out.
        if (const engine::TypeInfo* type = engine::TypeRegistry::Of(command)) names.push_back(type->FullName());
    }
    // The map is ordered by type_index, which says nothing about names.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Korvane::Slot
