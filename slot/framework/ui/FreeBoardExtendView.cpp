/*
 * Runs the three board chains for the mediator, with which it is registered while enabled. Each
 * Play method goes through PlayChain, which shows the chain and hands it a lambda leading to the
 * matching completion method. That method rewinds the chain and then calls the callback the
 * mediator has set. Taps are passed down to the chains, and click events are passed up to the
 * mediator.
 */
#include "slot/framework/ui/FreeBoardExtendView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/FreeBoardExtendViewMediator.h"

#include <utility>

namespace Korvane::Slot {

namespace {

void SetChainActive(const engine::Ref<FreeBoardExtendGroup>& chain, bool active) {
    if (chain) chain->SetActive(active);
}

}  // namespace

// Supplies the mediator that OnEnable and OnDisable use; without one, both skip the registration.
void FreeBoardExtendView::Awake() { Injector::Inject(this); }

void FreeBoardExtendView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FreeBoardExtendView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void FreeBoardExtendView::PlayChain(const engine::Ref<FreeBoardExtendGroup>& chain, const std::string& text,
                                    std::function<void()> done) {
    // A scene without the chain still reports it done, so the free game goes on.
    if (!chain) {
        done();
        return;
    }
    // Needed on every play, since the start and retrigger chains are switched off when they
    // finish.
    chain->SetActive(true);
    chain->Play(text, std::move(done));
}

void FreeBoardExtendView::PlayStartBoard(const std::string& text) {
    PlayChain(startBoardGroup, text, [this] { OnStartBoardComplete(); });
}

void FreeBoardExtendView::PlayTriggerBoard(const std::string& text) {
    PlayChain(triggerBoardGroup, text, [this] { OnTriggerBoardComplete(); });
}

void FreeBoardExtendView::PlayCompleteBoard(const std::string& text) {
    PlayChain(completeBoardGroup, text, [this] { OnCompleteBoardComplete(); });
}

// At this point the chain's index is past its last board. Resetting it lets the next
// PlayStartBoard begin with the first board again; the callback comes last, when the chain is
// hidden and rewound.
void FreeBoardExtendView::OnStartBoardComplete() {
    SetStartBoardVisible(false);
    if (startBoardGroup) startBoardGroup->ResetGroup();
    if (onStartBoardComplete) onStartBoardComplete();
}

// The trigger chain serves the retrigger board, hence the differently named callback.
void FreeBoardExtendView::OnTriggerBoardComplete() {
    SetTriggerBoardVisible(false);
    if (triggerBoardGroup) triggerBoardGroup->ResetGroup();
    if (onRetriggerBoardComplete) onRetriggerBoardComplete();
}

// Rewinds without hiding; the mediator's OnTransitComplete switches this chain off later.
void FreeBoardExtendView::OnCompleteBoardComplete() {
    if (completeBoardGroup) completeBoardGroup->ResetGroup();
    if (onCompleteBoardComplete) onCompleteBoardComplete();
}

void FreeBoardExtendView::SetStartBoardVisible(bool visible) { SetChainActive(startBoardGroup, visible); }
void FreeBoardExtendView::SetTriggerBoardVisible(bool visible) { SetChainActive(triggerBoardGroup, visible); }
void FreeBoardExtendView::SetCompleteBoardVisible(bool visible) { SetChainActive(completeBoardGroup, visible); }

void FreeBoardExtendView::OnSpinDown() {
    // Pointers avoid copying the references. The inner test skips a chain that is unset, and also
    // one hidden through a parent object.
    for (const engine::Ref<FreeBoardExtendGroup>* chain : {&startBoardGroup, &triggerBoardGroup, &completeBoardGroup})
        if (*chain && (*chain)->gameObject()->activeInHierarchy()) (*chain)->OnSpinDown();
}

// Called by a group when a finished board has sendClickEvent set.
void FreeBoardExtendView::SendClickEvent() {
    if (mediator) mediator->SendClickScreenEvent();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardExtendView, "Korvane.Slot.FreeBoardExtendView") {
    using Korvane::Slot::FreeBoardExtendView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("startBoardGroup", &FreeBoardExtendView::startBoardGroup)
        .Field("triggerBoardGroup", &FreeBoardExtendView::triggerBoardGroup)
        .Field("completeBoardGroup", &FreeBoardExtendView::completeBoardGroup)
        .Field("mediator", &FreeBoardExtendView::mediator, {{"inject"}})
        .Method("SendClickEvent", &FreeBoardExtendView::SendClickEvent);
}
