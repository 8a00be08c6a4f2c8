/*
 * Fetches a duel in a coroutine while failures arrive by message. Request sends and then polls for
 * the reply's entity, going on to Spin once it is there; OnRequestFail takes the exit to the base
 * scene itself and sets failed_ so that the coroutine ends without a second state change. waiting_
 * marks the time in which a failure concerns this request.
 */
#include "slot/framework/flows/GamblePreSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Korvane::Slot {

void GamblePreSpinFlowCmd::Execute(engine::Behaviour* host) {
    gambleUIViewMediator->Hide();
    gambleViewMediator->EnableBankerButton(false);
    waiting_ = false;
    failed_ = false;
    if (host) host->StartCoroutine(Request());
}

engine::Coroutine GamblePreSpinFlowCmd::Request() {
    // Cleared first: a reply handed over within the send is this request's.
    gambleResultProxy->entity.reset();
    // Raised before the send, so a failure reported within it is not ignored by OnRequestFail.
    waiting_ = true;
    networkProxy->Send(IRequest::New(NetworkProxy::GAMBLE_REQUEST, nullptr));
    co_yield engine::WaitUntil([this] { return gambleResultProxy->entity != nullptr || failed_; });
    waiting_ = false;
    // OnRequestFail has already completed the job and requested the change.
    if (failed_) co_return;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Spin);
}

void GamblePreSpinFlowCmd::OnRequestFail() {
    // A failure that comes with no duel request out belongs to something else and must not end the
    // series.
    if (!waiting_) return;
    waiting_ = false;
    failed_ = true;
    const auto& failure = networkProxy->LastFailure();
    if (logger)
        logger->LogError("the gamble ended without a duel (" +
                         (failure ? failure->Describe() : std::string("no reply")) + "); back to the base game");
    SetisJobComplete(true);
    gameStateProxy->nextScene = GameScene::Base;
    gameStateProxy->RequestChangeState(GameState::Transition);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GamblePreSpinFlowCmd, "Korvane.Slot.GamblePreSpinFlowCmd") {
    using Korvane::Slot::GamblePreSpinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &GamblePreSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GamblePreSpinFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleUIViewMediator", &GamblePreSpinFlowCmd::gambleUIViewMediator, {{"inject"}})
        .Field("networkProxy", &GamblePreSpinFlowCmd::networkProxy, {{"inject"}})
        .Field("gambleResultProxy", &GamblePreSpinFlowCmd::gambleResultProxy, {{"inject"}})
        .Method("OnRequestFail", &GamblePreSpinFlowCmd::OnRequestFail,
                {MessageListenerAttribute(Korvane::Slot::NetworkProxy::ON_REQUEST_FAIL)});
}
