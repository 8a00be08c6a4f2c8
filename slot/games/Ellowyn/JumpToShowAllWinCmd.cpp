/*
 * Picks the state that follows the stop of the reels, then completes in the same call. A matching
 * symbol or the free scene leads to ShowAllWin; in the base scene the number of scatters decides.
 */
#include "slot/games/Ellowyn/JumpToShowAllWinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ellowyn {

void JumpToShowAllWinCmd::Execute(engine::Behaviour*) {
    const GameScene scene = gameStateProxy->curScene;
    if (featureProxy->HasMatchingSymbol() || scene == GameScene::Free) {
        gameStateProxy->RequestChangeState(GameState::ShowAllWin);
    } else if (scene == GameScene::Base) {
        // One scatter fewer than kTriggerScatters still shows the wins; exactly kTriggerScatters
        // goes to ShowScatter.
        if (featureProxy->scatterIndex.size() < FeatureProxy::kTriggerScatters) {
            gameStateProxy->RequestChangeState(GameState::ShowAllWin);
        } else {
            scrollingProxy->SetCustomScrollingSetting(nullptr);
            gameStateProxy->RequestChangeState(GameState::ShowScatter);
        }
    }
    // Reached on every path, so a scene that is neither Free nor Base requests no state but does
    // not block the flow.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::JumpToShowAllWinCmd, "Korvane.Slot.Ellowyn.JumpToShowAllWinCmd") {
    using Korvane::Slot::Ellowyn::JumpToShowAllWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &JumpToShowAllWinCmd::gameStateProxy, {{"inject"}})
        .Field("scrollingProxy", &JumpToShowAllWinCmd::scrollingProxy, {{"inject"}})
        .Field("featureProxy", &JumpToShowAllWinCmd::featureProxy, {{"inject"}});
}
