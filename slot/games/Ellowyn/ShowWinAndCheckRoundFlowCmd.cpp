/*
 * Starts the count-up of the step's win and, once that ends, requests the game state that follows.
 * Execute broadcasts the requests and returns without completing the job; the scrolling-end
 * message then enters CheckGameFlow, which decides for the base scene itself and hands the free
 * scene to CheckFreeRoundFlow. The choice rests on the feature model: whether another clearing
 * follows, which scatters are to be shown and how many rounds are left.
 */
#include "slot/games/Ellowyn/ShowWinAndCheckRoundFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/FeatureSound.h"

namespace Korvane::Slot::Ellowyn {

void ShowWinAndCheckRoundFlowCmd::Execute(engine::Behaviour*) {
    // Filled only while the model holds no table, so later runs keep the one already there.
    if (!featureProxy->runtimeFreeWinScrollingSetting && freeWinScrollingSetting)
        featureProxy->runtimeFreeWinScrollingSetting = freeWinScrollingSetting->GetInstance<WinScrollingSetting>(false);
    if (!listener) return;
    listener->Broadcast(WinEvent::REQUEST_SHOW_WIN);
    listener->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
}

void ShowWinAndCheckRoundFlowCmd::CheckGameFlow() {
    const GameScene scene = gameStateProxy->curScene;
    if (scene == GameScene::Base) {
        if (soundService) {
            soundService->StopFX(FeatureSound::GAME_SCORING, Sound::Channel::Effets);
            soundService->StopSuperFX(FeatureSound::SCORING_SUPER);
        }
        // A clearing still to come goes first, so the scatters are judged only when the chain has
        // played out.
        if (featureProxy->HasMatchingSymbolNextRound())
            gameStateProxy->RequestChangeState(GameState::ShowAllWin);
        else if (featureProxy->scatterIndex.size() < FeatureProxy::kTriggerScatters)
            gameStateProxy->RequestChangeState(GameState::AfterShowWin);
        else
            gameStateProxy->RequestChangeState(GameState::ShowScatter);
        SetisJobComplete(true);
    } else if (scene == GameScene::Free) {
        CheckFreeRoundFlow();
    } else {
        if (logger) logger->LogError("Checking The Unrecognizable Scene");
        // Its state is not held up for ever by a scene it does not know.
        SetisJobComplete(true);
    }
}

void ShowWinAndCheckRoundFlowCmd::CheckFreeRoundFlow() {
    // Once the scatters have been shown, the current scrolling setting stays as it is. Before
    // that, the entry for the win multiple is copied over it, and a multiple without an entry
    // changes nothing.
    if (!featureProxy->scatterShowed && featureProxy->runtimeFreeWinScrollingSetting) {
        FeatureProxy::ScrollingSetting* entry = FeatureProxy::GetScrollingSetting(
            *featureProxy->runtimeFreeWinScrollingSetting, balanceProxy->WinMultiple());
        if (entry) FeatureProxy::CopyScrollingSetting(*entry, featureProxy->curFreeScrollingSetting);
    }
    // Sent before the state is chosen, so whatever listeners change in the feature model during
    // the broadcast is what the tests below read.
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_CHECK_FREE_ROUND_INFO_CHANGE);
    // The order sets the priority: clearings, then scatters, then further rounds, and the end of
    // the feature only when none of these is left.
    if (featureProxy->HasMatchingSymbolNextRound()) {
        gameStateProxy->RequestChangeState(GameState::ShowAllWin);
    } else if (featureProxy->needShowScatter) {
        gameStateProxy->RequestChangeState(GameState::ShowScatter);
        // Used up here, so the next pass goes on to the rounds below instead of showing the same
        // scatters again.
        featureProxy->needShowScatter = false;
        featureProxy->scatterShowed = true;
    } else if (featureProxy->nowBonusRemain >= 1 || featureProxy->NextStageRound() >= 1) {
        gameStateProxy->RequestChangeState(GameState::Idle);
    } else {
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
    }
    SetisJobComplete(true);
}

void ShowWinAndCheckRoundFlowCmd::OnChangeRoundInfoToNextLevelComplete() {
    // A stage change ends with its own message, which repeats the round check and completes the
    // job without requesting a state.
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_CHECK_FREE_ROUND_INFO_CHANGE);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ShowWinAndCheckRoundFlowCmd, "Korvane.Slot.Ellowyn.ShowWinAndCheckRoundFlowCmd") {
    using Korvane::Slot::Ellowyn::ShowWinAndCheckRoundFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ShowWinAndCheckRoundFlowCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &ShowWinAndCheckRoundFlowCmd::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &ShowWinAndCheckRoundFlowCmd::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &ShowWinAndCheckRoundFlowCmd::balanceProxy, {{"inject"}})
        .Field("soundService", &ShowWinAndCheckRoundFlowCmd::soundService, {{"inject"}})
        .Field("freeWinScrollingSetting", &ShowWinAndCheckRoundFlowCmd::freeWinScrollingSetting)
        .Method("CheckGameFlow", &ShowWinAndCheckRoundFlowCmd::CheckGameFlow,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SCROLLING_END)})
        .Method("OnChangeRoundInfoToNextLevelComplete",
                &ShowWinAndCheckRoundFlowCmd::OnChangeRoundInfoToNextLevelComplete,
                {MessageListenerAttribute(
                    Korvane::Slot::Ellowyn::FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED)});
}
