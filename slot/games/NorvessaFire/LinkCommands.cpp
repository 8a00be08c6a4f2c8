/*
 * Runs the link feature's steps as commands that talk to the views over the message bus. A command
 * broadcasts a request and stays open until the matching completion message reaches one of its
 * registered listener methods. The framework bases drive the flow, and the overrides here mainly
 * put the game's message names in place of theirs. Broadcast's result tells whether anybody heard
 * a request, so a command completes itself when no answer can come. The registrations at the end
 * tie each completion message to its method and must name the same message as the view side
 * broadcasts.
 */
#include "slot/games/NorvessaFire/LinkCommands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/HelpEvent.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

namespace Korvane::Slot::Norvessa_Fire {

// Answered by LockSymbolControlMediator::FirstLockFire. The end of the first lock comes back as
// ON_FIRST_LOCK_COMPLETED, after that mediator's pause.
const char* CheckTriggerLinkCmd::FirstLockRequest() const { return FeatureEvent::REQUEST_FIRST_LOCK; }
// Leads to LockSymbolControlView::ParseLockSymbol, which also works out which C3 cells are new and
// so which waves the next round plays.
const char* CheckTriggerLinkCmd::ParseLockRequest() const { return FeatureEvent::REQUEST_PARSE_LOCK_SYMBOL; }

// Sent without waiting: the result of the broadcast is ignored and no listener is registered for
// an answer.
void CheckTriggerLinkCmd::BeforeFeatureStart() {
    if (listener) listener->Broadcast(HelpEvent::REQUEST_UPDATE_FREEGAME_COUNT);
}

// OnWaveSymbol in the grid's mediator answers this, and reports completion at once when there is
// no new C3 cell to play.
const char* LinkCheckLockSymbolCmd_200043::LockEffectRequest() const { return FeatureEvent::REQUEST_WAVE_SYMBOL; }
// Has to stay the message that LockSymbolDone is registered for below, or the end of the waves
// would not reach this command.
const char* LinkCheckLockSymbolCmd_200043::LockEffectDone() const { return FeatureEvent::ON_WAVE_SYMBOL_COMPLETE; }

// With respins left and room in the grid the command simply ends and the counter stays. Otherwise
// the counter is asked to leave, and what follows depends on the grid: a full one completes at
// once, while one that ran out of respins waits for CollectBoardShown. For example, 2 chances and
// a full grid still hide the counter, but nothing is waited for.
void LinkCheckLockSymbolCmd_200043::OnLockEffectComplete() {
    // A further wave message after completion must not hide the counter a second time.
    if (isJobComplete()) return;
    const bool full = linkProxy->AlreadyFullLock();
    if (linkProxy->respinChanceForUI >= 1 && !full) return SetisJobComplete(true);
    // No counter heard the request: no exit animation will report either.
    const bool heard = listener && listener->Broadcast(LinkEvent::REQUEST_HIDE_SPIN_TIME_PANEL);
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_HIDE_MI_GRAND_EFFECT);
    if (full || !heard) SetisJobComplete(true);
}

// The answer, ON_LINK_COLLECT_COMPLETE, goes to OnCollectPointComplete here and also makes the
// counter's mediator hide the collect board.
const char* LinkCollectPointCmd::CollectRequest() const { return FeatureEvent::REQUEST_LINK_COLLECT; }

// Completion is set before the state request, so a state change that acts at once already finds
// this command finished.
void LinkAfterShowWinFlowCmd_200043::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Idle);
}

// The grid's mediator listens for this name and runs its ResetLockState.
const char* LinkTransitionCmd_200043::ResetRequest() const { return FeatureEvent::RESET_SYMBOL_LOCK_STATE; }

// Stays open only if a view heard the request; OnShown then completes it. A spin without
// multiplier wilds, a return from the Link scene or a missing listener ends it immediately.
void FeatureShowWildCmd::Execute(engine::Behaviour*) {
    const bool show = featureProxy->hasMultipleWild && gameStateProxy->backFromScene() != GameScene::Link;
    // Without a multiplier view nothing would answer.
    if (!show || !listener || !listener->Broadcast(FeatureEvent::REQUEST_SHOW_WILD_MULTIPLE)) SetisJobComplete(true);
}

// Unlike showing, hiding does not look at the scene come back from. If the request was heard,
// OnHidden completes the command.
void FeatureResetWildCmd::Execute(engine::Behaviour*) {
    if (!featureProxy->hasMultipleWild || !listener || !listener->Broadcast(FeatureEvent::REQUEST_HIDE_WILD_MULTIPLE))
        SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
using L = MessageListenerAttribute;
namespace Fire = Korvane::Slot::Norvessa_Fire;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::CheckTriggerLinkCmd, "Korvane.Slot.Norvessa_Fire.CheckTriggerLinkCmd") {
    type.Base<Korvane::Slot::BaseCheckTriggerLinkCmd>()
        .Field("featureProxy", &Fire::CheckTriggerLinkCmd::featureProxy, {{"inject"}})
        // Registered again under the framework's name: the game's grid answers the first lock.
        .Method("OnFirstLockCompleted",
                static_cast<void (Fire::CheckTriggerLinkCmd::*)()>(&Fire::CheckTriggerLinkCmd::OnFirstLockCompleted),
                {L(Fire::FeatureEvent::ON_FIRST_LOCK_COMPLETED)});
}
// LockSymbolDone ends in the OnLockEffectComplete override above, CollectBoardShown in the
// inherited handler for the shown board.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkCheckLockSymbolCmd_200043,
            "Korvane.Slot.Norvessa_Fire.LinkCheckLockSymbolCmd_200043") {
    type.Base<Korvane::Slot::LinkCheckLockSymbolCmd>()
        .Method("LockSymbolDone", &Fire::LinkCheckLockSymbolCmd_200043::LockSymbolDone,
                {L(Fire::FeatureEvent::ON_WAVE_SYMBOL_COMPLETE)})
        .Method("CollectBoardShown", &Fire::LinkCheckLockSymbolCmd_200043::CollectBoardShown,
                {L(Korvane::Slot::LinkEvent::ON_SHOW_COLLECT_BOARD_COMPLETE)});
}
// The public methods are thin forwards to inherited handlers, so the framework's flow stays as it
// is and only the messages that drive it are chosen here.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkCollectPointCmd, "Korvane.Slot.Norvessa_Fire.LinkCollectPointCmd") {
    type.Base<Korvane::Slot::LinkCollectPointCmd>()
        .Method("ShowGrandWinComplete", &Fire::LinkCollectPointCmd::ShowGrandWinComplete,
                {L(Korvane::Slot::LinkEvent::ON_SHOW_GRAND_WIN_COMPLETE)})
        .Method("OnCollectPointComplete", &Fire::LinkCollectPointCmd::OnCollectPointComplete,
                {L(Fire::FeatureEvent::ON_LINK_COLLECT_COMPLETE)})
        .Method("OnShowLinkBoardComplete", &Fire::LinkCollectPointCmd::OnShowLinkBoardComplete,
                {L(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
}
// No listener is needed, since Execute completes the command itself.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkAfterShowWinFlowCmd_200043,
            "Korvane.Slot.Norvessa_Fire.LinkAfterShowWinFlowCmd_200043") {
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &Fire::LinkAfterShowWinFlowCmd_200043::gameStateProxy,
                                         {{"inject"}});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkTransitionCmd_200043,
            "Korvane.Slot.Norvessa_Fire.LinkTransitionCmd_200043") {
    type.Base<Korvane::Slot::LinkTransitionCmd>();
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkWinBalanceCmd, "Korvane.Slot.Norvessa_Fire.LinkWinBalanceCmd") {
    type.Base<Korvane::Slot::WinBalanceCmd_Link>().Field("featureProxy", &Fire::LinkWinBalanceCmd::featureProxy,
                                                         {{"inject"}});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::FeatureShowWildCmd, "Korvane.Slot.Norvessa_Fire.FeatureShowWildCmd") {
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &Fire::FeatureShowWildCmd::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &Fire::FeatureShowWildCmd::gameStateProxy, {{"inject"}})
        .Method("OnShown", &Fire::FeatureShowWildCmd::OnShown, {L(Fire::FeatureEvent::ON_SHOW_WILD_MULTIPLE_COMPLETE)});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::FeatureResetWildCmd, "Korvane.Slot.Norvessa_Fire.FeatureResetWildCmd") {
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &Fire::FeatureResetWildCmd::featureProxy, {{"inject"}})
        .Method("OnHidden", &Fire::FeatureResetWildCmd::OnHidden,
                {L(Fire::FeatureEvent::ON_HIDE_WILD_MULTIPLE_COMPLETE)});
}
