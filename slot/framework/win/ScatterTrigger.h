#pragma once

#include "core/IListener.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Korvane::Slot {

// What a special-hit name of the result starts.
enum class ScatterTriggerKind { FreeGame, Respin, WaitForClient };

using ScatterTriggerTable = std::unordered_map<std::string, ScatterTriggerKind>;

// "<prefix>01" to "<prefix><last>" as `kind`.
void AddNumberedTriggers(ScatterTriggerTable& table, const std::string& prefix, int32_t last, ScatterTriggerKind kind);

// The first special result, in the result's order, whose name the table knows; null when none.
const Protocol::SpecialFeatureResult* FindScatterTrigger(const std::vector<Protocol::SpecialFeatureResult>& results,
                                                         const ScatterTriggerTable& table, ScatterTriggerKind& kind);

// The trigger's cells, reel by reel and row by row, with the symbol the screen shows there.
WinInfo ScatterWinInfo(const Protocol::SpecialFeatureResult& result, const SpinProxy::Grid& screen);

// Puts the trigger into the win model and asks the win display to show it.
void RaiseScatterTrigger(WinProxy& winProxy, IListener* listener, const WinInfo& win, GameScene nextScene);

// A trigger into another scene sends the state change already asked for to the transition
// instead; a trigger inside the scene it targets leaves the change as it is.
void RedirectToTriggeredScene(GameStateProxy& gameState, const WinProxy& winProxy);

}  // namespace Korvane::Slot
