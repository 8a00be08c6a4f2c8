/*
 * Shows the fire on the respin counter while points arrive at the collect board, and puts it out
 * when collecting ends. The mediator turns bus messages into calls on the view, and the view swaps
 * between two fire images while playing an animation state. At most one of the images is lit at a
 * time, because lighting goes through Light, which first puts out both.
 */
#include "slot/games/NorvessaFire/LinkRespinTimesView_200043.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"

namespace Korvane::Slot::Norvessa_Fire {

// The game's mediator is set after the base Awake, so one assigned there does not stay in its
// place. Without an injected one the inherited mediator is kept. The fire starts out dark whatever
// the scene had saved.
void LinkRespinTimesView_200043::Awake() {
    LinkRespinBoardView::Awake();
    if (mediator_200043) mediator = mediator_200043;
    HideFireImage();
}

void LinkRespinTimesView_200043::HideFireImage() {
    if (fireOn) fireOn->SetActive(false);
    if (fireStay) fireStay->SetActive(false);
}

// The running animation is stopped first, so that an arrival during the previous flare starts its
// own. The image is lit even if there is no animator.
void LinkRespinTimesView_200043::Light(const std::string& state, engine::GameObject* image) {
    HideFireImage();
    if (animatorObj) {
        animatorObj->StopAnimation();
        animatorObj->PlayAnimation(state, 0.0f);
    }
    if (image) image->SetActive(true);
}

void LinkRespinTimesView_200043::OnSingleLinkFireOn() { Light(collectPointEffectAnimation, fireOn); }

void LinkRespinTimesView_200043::OnSingleLinkFireStay() { Light(linkFireStay, fireStay); }

// The collected sum and the fire stay visible during the end animation and are cleared in its
// callback. Without an animator the same clean-up runs at once. The weak binding makes the
// callback do nothing if the view is destroyed before the animation ends.
void LinkRespinTimesView_200043::HideCollectBoard() {
    const auto done = engine::WeakBind(this, [](LinkRespinTimesView_200043& view) {
        if (view.TMP_collectPointText) view.TMP_collectPointText->text = "";
        view.HideFireImage();
    });
    if (!animatorObj) return done();
    animatorObj->PlayAnimation(collectEndAnimation, 0.0f, SymbolView::CallBack([done](SymbolView*) { done(); }));
}

// Null when there is no view or it is of another type; the callers then drop the message.
LinkRespinTimesView_200043* LinkRespinTimesMediator_200043::Board() const {
    return dynamic_cast<LinkRespinTimesView_200043*>(view.Get());
}

void LinkRespinTimesMediator_200043::OnSingleLinkFireOn() {
    if (LinkRespinTimesView_200043* board = Board()) board->OnSingleLinkFireOn();
}

void LinkRespinTimesMediator_200043::OnSingleLinkFireStay() {
    if (LinkRespinTimesView_200043* board = Board()) board->OnSingleLinkFireStay();
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
namespace Fire = Korvane::Slot::Norvessa_Fire;
using L = MessageListenerAttribute;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkRespinTimesView_200043,
            "Korvane.Slot.Norvessa_Fire.LinkRespinTimesView_200043") {
    using V = Fire::LinkRespinTimesView_200043;
    type.Base<Korvane::Slot::LinkRespinBoardView>()
        .Field("mediator_200043", &V::mediator_200043, {{"inject"}})
        .Field("fireOn", &V::fireOn)
        .Field("fireStay", &V::fireStay)
        .Field("linkFireStay", &V::linkFireStay);
}
// The first-arrival fire answers both the framework's message and the game's own, so either sender
// lights it. HideCollectBoard runs on the message that also reports the end of collecting to
// LinkCollectPointCmd. DeactivatePanel is registered with no message at all.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LinkRespinTimesMediator_200043,
            "Korvane.Slot.Norvessa_Fire.LinkRespinTimesMediator_200043") {
    using M = Fire::LinkRespinTimesMediator_200043;
    using Korvane::Slot::LinkEvent;
    type.Base<Korvane::Slot::LinkRespinBoardViewMediator>()
        // Registered again under the framework's names: the game's fire and collect end replace its flare.
        .Method(
            "ShowCollectPointEffect", &M::OnSingleLinkFireOn,
            {L(LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT), L(Fire::FeatureEvent::REQUEST_SHOW_LINK_FIRE_ON_EFFECT)})
        .Method("OnSingleLinkFireStay", &M::OnSingleLinkFireStay,
                {L(Fire::FeatureEvent::REQUEST_SHOW_LINK_FIRE_STAY_EFFECT)})
        .Method("HideCollectBoard", static_cast<void (M::*)()>(&M::HideCollectBoard),
                {L(Fire::FeatureEvent::ON_LINK_COLLECT_COMPLETE)})
        // The game's panel stays where its exit left it when the grid returns to the base look.
        .Method("DeactivatePanel", static_cast<void (M::*)()>(&M::DeactivatePanel));
}
