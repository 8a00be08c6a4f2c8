/*
 * Finds the special result that starts a feature, turns it into win data, publishes that and
 * redirects the pending state change. RedirectToTriggeredScene reads the scatterInfo that
 * RaiseScatterTrigger stores, so it has to run after it.
 */
#include "slot/framework/win/ScatterTrigger.h"

#include "slot/framework/events/WinEvent.h"
#include "slot/framework/winmodel/WinCells.h"

namespace Korvane::Slot {

void AddNumberedTriggers(ScatterTriggerTable& table, const std::string& prefix, int32_t last, ScatterTriggerKind kind) {
    // Numbers below 10 get a leading zero: last = 12 gives 01 to 12. An existing name keeps its
    // kind, as emplace does not overwrite.
    for (int32_t i = 1; i <= last; ++i) table.emplace(prefix + (i < 10 ? "0" : "") + std::to_string(i), kind);
}

const Protocol::SpecialFeatureResult* FindScatterTrigger(const std::vector<Protocol::SpecialFeatureResult>& results,
                                                         const ScatterTriggerTable& table, ScatterTriggerKind& kind) {
    for (const Protocol::SpecialFeatureResult& result : results) {
        if (!result.specialHitInfo) continue;
        auto found = table.find(*result.specialHitInfo);
        if (found == table.end()) continue;
        // Written only on a match, so the caller's kind is unchanged when null comes back. The
        // returned pointer refers into results and lasts no longer than that element.
        kind = found->second;
        return &result;
    }
    return nullptr;
}

WinInfo ScatterWinInfo(const Protocol::SpecialFeatureResult& result, const SpinProxy::Grid& screen) {
    WinInfo info;
    info.lineIndex = -1;
    info.winCredit = result.specialScreenWin;
    AddMarkedCells(info, result.specialScreenHitData, screen, false);
    return info;
}

void RaiseScatterTrigger(WinProxy& winProxy, IListener* listener, const WinInfo& win, GameScene nextScene) {
    WinScatterInfo info;
    info.nextScene = nextScene;
    info.winInfo = win;
    // Stored before the broadcast, so that listeners find the new trigger in the model.
    winProxy.scatterInfo = std::move(info);
    if (listener) listener->Broadcast(WinEvent::ON_SCATTER_TRIGGER);
}

void RedirectToTriggeredScene(GameStateProxy& gameState, const WinProxy& winProxy) {
    if (!winProxy.scatterInfo || gameState.curScene == winProxy.scatterInfo->nextScene) return;
    gameState.nextScene = winProxy.scatterInfo->nextScene;
    gameState.nextState = GameState::Transition;
}

}  // namespace Korvane::Slot
