/*
 * Ends a free round and picks the scene that follows: the free scene again as round 2, or the base
 * game. Going on to round 2 changes the round type and raises the flag that
 * KestavarTransitionViewMediator reads. Going back to base resets the feature state and restores
 * the curtain's usual look. Both paths then meet at the same transition request, which must come
 * after these changes.
 */
#include "slot/games/Kestavar/Kestavar_FreeGame_CompleteFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_FreeGame_CompleteFlowCmd::Execute(engine::Behaviour*) {
    const int32_t number = spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
    const std::optional<Protocol::RoundInfo> first = featureProxy->FreeRoundInfo(false);
    const std::optional<Protocol::RoundInfo> last = featureProxy->FreeRoundInfo(true);
    // With a last total of 13, round 1 ending at 8 goes on to round 2, while ending at 13 returns
    // to base. A reply without a last round also returns to base.
    if (featureProxy->freeGameType == 1 && last && number != last->totalRound) {
        // Five scrolls in the extra shooting spin: round 1's last result is not played again.
        if (featureProxy->surikenCount >= FeatureProxy::kMostDarts && first && first->totalRound == number &&
            featureProxy->hasExtraRound)
            spinProxy->SetfreeResultIndex(spinProxy->freeResultIndex() + 1);
        // Takes one off the live counter, so 6 becomes 5; the tests above used the copy made at
        // the start.
        if (featureProxy->isEarlyToR2() && spinProxy->roundInfo) spinProxy->roundInfo->roundNumber -= 1;
        nextScene = GameScene::Free;
        // Both values must stand before the transition is requested: the curtain looks at
        // firstRoundOfRound2, and the free scene's recovery step looks at freeGameType.
        featureProxy->freeGameType = 2;
        featureProxy->firstRoundOfRound2 = true;
    } else {
        nextScene = GameScene::Base;
        if (transitionMediator) {
            transitionMediator->SetViewAnimator(normalBackGroundAnimator);
            // Asked before ResetProxy below, while the type still names the round that has just
            // ended.
            if (featureProxy->freeGameType != 1) transitionMediator->ResetAnimator();
        }
        featureProxy->ResetProxy();
        if (transitionMediator) {
            transitionMediator->SetTransitViewLayer(normalLayerName);
            transitionMediator->SetTransitViewSortingOrder(normalLayerOrder);
        }
    }
    if (logger) logger->Log("Free Complete...");
    // The scene is handed over before the state change, so the transition finds its destination
    // set.
    gameStateProxy->nextScene = nextScene;
    gameStateProxy->RequestChangeState(GameState::Transition);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_FreeGame_CompleteFlowCmd,
            "Korvane.Slot.Kestavar.Kestavar_FreeGame_CompleteFlowCmd") {
    using Korvane::Slot::Kestavar::Kestavar_FreeGame_CompleteFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Kestavar_FreeGame_CompleteFlowCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &Kestavar_FreeGame_CompleteFlowCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_FreeGame_CompleteFlowCmd::featureProxy, {{"inject"}})
        .Field("transitionMediator", &Kestavar_FreeGame_CompleteFlowCmd::transitionMediator, {{"inject"}})
        .Field("normalBackGroundAnimator", &Kestavar_FreeGame_CompleteFlowCmd::normalBackGroundAnimator)
        .Field("normalLayerName", &Kestavar_FreeGame_CompleteFlowCmd::normalLayerName)
        .Field("normalLayerOrder", &Kestavar_FreeGame_CompleteFlowCmd::normalLayerOrder);
}
