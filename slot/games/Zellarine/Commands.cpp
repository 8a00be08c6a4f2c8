/*
 * Runs Zellarine's free rounds as a chain of messages. The parse command stores the round's record
 * in the feature proxy and announces it; the entry command then decides whether the opening show
 * plays, while the other show command does the same for a round when it is executed. Both pass
 * from the archer's show to the falling wilds and, if the proxy calls for it, to the huge bird,
 * and keep their job open until the last step reports back. The remaining commands clear the
 * feature and start its scene.
 */
#include "slot/games/Zellarine/Commands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Zellarine/FeatureEvent.h"
#include "slot/games/Zellarine/HobrevinLockWildView.h"
#include "slot/games/Zellarine/LockWildViewMediator.h"

namespace Korvane::Slot::Zellarine {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    std::string error;
    std::optional<FeatureExtendInfoForFreeGameResult> record = FeatureProxy::ReadRecord(spinProxy->extendInfo, error);
    if (!record) {
        // A record that cannot be read does not stop the round: an empty one takes its place, so
        // the later commands still have data to ask.
        if (logger) logger->LogError("The free round's extendInfo " + error + "; the round shows no locked wilds");
        record = FeatureProxy::EmptyRecord();
    }
    // Must be stored before the message below, whose listeners read the round from the proxy.
    featureProxy->SetCurrentRoundInfo(*record);
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

void HobrevinShowEffectAtFirstTimeEnterFreeGameCmd::PlayHobrevinShowEffect() {
    const GameScene from = gameStateProxy ? gameStateProxy->backFromScene() : GameScene::None;
    // Sets the flag only at free round index 0, and only on a recovery spin or when coming from
    // the Base or Init scene. It is not cleared here, so a flag that is already set still leads to
    // the show.
    if (spinProxy->freeResultIndex() == 0 &&
        ((recoveryProxy && recoveryProxy->isRecoverySpin) || from == GameScene::Base || from == GameScene::Init))
        featureProxy->isFirstTimeEnterFreeGame = true;
    if (!featureProxy->isFirstTimeEnterFreeGame) {
        // No entry show is due, so the flow may go on at once.
        SetisJobComplete(true);
        return;
    }
    // The archer's shot needs a wild to drop; a record without one skips the show.
    if (featureProxy->CountHolding(FeatureProxy::ENTRY_LOCK) == 0) {
        if (logger)
            logger->LogError("The first free round's record gives no wild at the start; the entry show is skipped");
        // Finishing here also clears the flag; waiting for a show that is not started would leave
        // the job open.
        Finish();
        return;
    }
    // The job is left incomplete from here until Finish, which follows the falling wilds or the
    // huge bird.
    if (listener) listener->Broadcast(FeatureEvent::ON_START_SHOW_AT_FIRST_TIME_ENTER_FREE_GAME);
}

void HobrevinShowEffectAtFirstTimeEnterFreeGameCmd::ShowComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_FALLING_LOCKED_SYMBOL);
}

void HobrevinShowEffectAtFirstTimeEnterFreeGameCmd::OnFallingComplete() {
    // Refreshes isHughBirdAnimation, so it has to run before the flag is read.
    featureProxy->CheckHugeBirdAnimation();
    if (featureProxy->isHughBirdAnimation) {
        if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_HUGE_FIRE_BIRD);
        return;
    }
    Finish();
}

void HobrevinShowEffectAtFirstTimeEnterFreeGameCmd::OnHugeBirdComplete() { Finish(); }

void HobrevinShowEffectAtFirstTimeEnterFreeGameCmd::Finish() {
    SetisJobComplete(true);
    // Cleared on each path that ends the entry, so the next round does not play it again.
    featureProxy->isFirstTimeEnterFreeGame = false;
}

void HobrevinSHowEffectCmd::Execute(engine::Behaviour*) {
    // Reopens the job before anything can finish it; done later, it would undo a Finish reached in
    // this same call.
    SetisJobComplete(false);
    // Done ahead of the early return, so winning cells under locked wilds are corrected even in
    // rounds without a show.
    WinDataPase();
    // No shot is played once the huge bird is out, even if the round brings a new lock.
    const bool shoots = featureProxy->IsNewLockWild() && !featureProxy->showHugeBird;
    // The archer's shot needs a wild to drop; a record that shoots none skips the show.
    if (shoots && featureProxy->numberOfNewLockedSymbol == 0 && logger)
        logger->LogError("The free round's record shoots without a new wild; the archer show is skipped");
    // With a new lock but a count of 0, the error is logged and the round finishes; with a count
    // of 2 and no bird, the archer plays.
    if (!shoots || featureProxy->numberOfNewLockedSymbol == 0) {
        Finish();
        return;
    }
    if (listener) listener->Broadcast(FeatureEvent::On_PLAY_HERO_AND_BOW);
}

void HobrevinSHowEffectCmd::ShowComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_FALLING_LOCKED_SYMBOL);
}

void HobrevinSHowEffectCmd::CheckHugeBirdAnimation() {
    featureProxy->CheckHugeBirdAnimation();
    // The bird's show starts only if the check asks for it and the bird is not already out;
    // otherwise the round ends here.
    if (!featureProxy->isHughBirdAnimation || featureProxy->showHugeBird) {
        Finish();
        return;
    }
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_HUGE_FIRE_BIRD);
}

void HobrevinSHowEffectCmd::FinishHugeBird() { Finish(); }

// The shared end of rounds with no shot, with no bird and with a finished bird, so the five of a
// kind message goes out in all three.
void HobrevinSHowEffectCmd::Finish() {
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureProxyEvent::ON_FEATURE_END_SHOW_FIVE_OF_A_KIND);
}

// Gives winning cells that lie on a lock the wild's id. It reads the locks through the proxy, so
// the round's record must be stored before this runs.
void HobrevinSHowEffectCmd::WinDataPase() {
    // Without parsed wins there is nothing to correct, and the show goes on regardless.
    if (!winProxy || !winProxy->winParseData) return;
    for (WinInfo& win : winProxy->winParseData->winInfos) {
        // Entries with line index -1 keep their symbols unchanged.
        if (win.lineIndex == -1) continue;
        // Taken by reference, so the change lands in the win proxy's own data. A cell at (2, 1) is
        // looked up as reel 2, row 1, and becomes WILD_ID unless LockAt answers NOT_LOCKED.
        for (WinSymbolInfo& cell : win.winSymbolPos)
            if (featureProxy->LockAt(static_cast<int32_t>(cell.positions.x), static_cast<int32_t>(cell.positions.y)) !=
                FeatureProxy::NOT_LOCKED)
                cell.id = FeatureProxy::WILD_ID;
    }
}

void HobrevinFreeCompleteFlowCmd::Execute(engine::Behaviour*) {
    // The proxy is reset before the view, so a view that consults it while resetting does not find
    // the finished game's locks.
    featureProxy->ResetProxy();
    if (lockWildMediator) lockWildMediator->ResetView();
    SetisJobComplete(true);
}

void ZellarineFeatureStartCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(TransitionEvent::ON_HIDE_FREESCENEBG);
    // Completes straight after the broadcast; the flow does not wait for the background to be
    // hidden.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::WinParse_ExtendInfoCmd, "Korvane.Slot.Zellarine.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Zellarine::WinParse_ExtendInfoCmd;
    // The parsing is started by the arrival of spin data, so it does not wait for the flow to
    // execute the command.
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinShowEffectAtFirstTimeEnterFreeGameCmd,
            "Korvane.Slot.Zellarine.HobrevinShowEffectAtFirstTimeEnterFreeGameCmd") {
    using Korvane::Slot::Zellarine::FeatureEvent;
    using Cmd = Korvane::Slot::Zellarine::HobrevinShowEffectAtFirstTimeEnterFreeGameCmd;
    using L = MessageListenerAttribute;
    // The first message is the one the parse command sends after storing the record; the other
    // three each report the end of one stage and lead to the next.
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &Cmd::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &Cmd::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &Cmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &Cmd::gameStateProxy, {{"inject"}})
        .Method("PlayHobrevinShowEffect", &Cmd::PlayHobrevinShowEffect, {L(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("ShowComplete", &Cmd::ShowComplete, {L(FeatureEvent::ON_FINISH_HOBREVIN_SHOW)})
        .Method("OnFallingComplete", &Cmd::OnFallingComplete, {L(FeatureEvent::ON_FINISH_FALLING_SHOW_SYMBOL)})
        .Method("OnHugeBirdComplete", &Cmd::OnHugeBirdComplete, {L(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD)});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinSHowEffectCmd, "Korvane.Slot.Zellarine.HobrevinSHowEffectCmd") {
    using Korvane::Slot::Zellarine::FeatureEvent;
    using Cmd = Korvane::Slot::Zellarine::HobrevinSHowEffectCmd;
    using L = MessageListenerAttribute;
    // These are the same three stage messages the entry command answers, so a change to when one
    // is sent affects both shows.
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Cmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &Cmd::featureProxy, {{"inject"}})
        .Field("winProxy", &Cmd::winProxy, {{"inject"}})
        .Method("ShowComplete", &Cmd::ShowComplete, {L(FeatureEvent::ON_FINISH_HOBREVIN_SHOW)})
        .Method("CheckHugeBirdAnimation", &Cmd::CheckHugeBirdAnimation,
                {L(FeatureEvent::ON_FINISH_FALLING_SHOW_SYMBOL)})
        .Method("FinishHugeBird", &Cmd::FinishHugeBird, {L(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD)});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinFreeCompleteFlowCmd,
            "Korvane.Slot.Zellarine.HobrevinFreeCompleteFlowCmd") {
    using Cmd = Korvane::Slot::Zellarine::HobrevinFreeCompleteFlowCmd;
    // The mediator is injected so that the command can clear the locked wilds directly, without a
    // message.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &Cmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Cmd::featureProxy, {{"inject"}})
        .Field("lockWildMediator", &Cmd::lockWildMediator, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Zellarine::ZellarineFeatureStartCmd, "Korvane.Slot.Zellarine.ZellarineFeatureStartCmd") {
    // Needs no fields of its own: the listener it broadcasts through comes from the base command.
    type.Base<Korvane::ICommand>();
}
