/*
 * Registers the names of the state and scene values, then uses that registration to turn a value
 * back into text for logs and messages.
 */
#include "slot/framework/state/GameState.h"

#include "engine/reflect/TypeBuilder.h"

// Kept by hand in step with the enum in the header; a value left out here prints as its number.
ENGINE_ENUM(Korvane::Slot::GameState, "Korvane.Slot.GameState",
            {{0, "None"},
             {1, "Init"},
             {2, "Idle"},
             {3, "Prespin"},
             {4, "Spin"},
             {5, "RollComplete"},
             {6, "ShowScatter"},
             {7, "AfterScatter"},
             {8, "ShowAllWin"},
             {9, "ShowWin"},
             {10, "AfterShowWin"},
             {11, "FeatureStart"},
             {12, "FeatureComplete"},
             {13, "JP"},
             {14, "Lock"},
             {15, "Transition"},
             {16, "Respin"}});
// None is 65, which shares bits with Link (64) and Init (1), so compare it by equality before
// testing flags.
ENGINE_ENUM(Korvane::Slot::GameScene, "Korvane.Slot.GameScene",
            {{1, "Init"},
             {2, "Base"},
             {4, "Free"},
             {8, "Gamble"},
             {16, "Bonus"},
             {32, "LuckyDraw"},
             {64, "Link"},
             {65, "None"}});

namespace Korvane::Slot {

namespace {

template <class E>
std::string NameOf(E value) {
    const engine::EnumInfo* info = engine::TypeRegistry::EnumOf<E>();
    std::optional<std::string> name = info ? info->Name(static_cast<int64_t>(value)) : std::nullopt;
    // A state value of 17, for example, has no name and gives "17".
    return name ? *name : std::to_string(static_cast<int32_t>(value));
}

}  // namespace

std::string GameStateName(GameState state) { return NameOf(state); }
std::string GameSceneName(GameScene scene) { return NameOf(scene); }

}  // namespace Korvane::Slot
