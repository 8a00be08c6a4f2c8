/*
 * Plays the collect board's animations on the counter's animator, empties its total label and
 * switches its panel off. Messages reach the mediator through the listener entries at the end of
 * the code, and the mediator forwards them only when its view really is a board. Awake must put
 * the board's mediator into the inherited pointer, because the base class registers and reports
 * through that one.
 */
#include "slot/framework/link/LinkRespinBoardView.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"

namespace Korvane::Slot {

void LinkRespinBoardView::Awake() {
    LinkRespinTimesView::Awake();
    // The base Awake runs the injection, so mediator_Board can only be read after it. OnEnable
    // registers the view with `mediator`; without this line the board's own mediator would not get
    // it there. With no board mediator the inherited pointer stays as it was.
    if (mediator_Board) mediator = mediator_Board;
}

void LinkRespinBoardView::ShowCollectPointEffect() {
    if (!animatorObj) return;
    // Two different messages lead here, so the flare can be asked for again while the animator is
    // still playing.
    animatorObj->StopAnimation();
    animatorObj->PlayAnimation(collectPointEffectAnimation, 0.0f);
}

void LinkRespinBoardView::HideCollectBoard() {
    // Bound weakly instead of capturing a plain `this`, since the call may come only when the
    // animation ends.
    const auto empty = engine::WeakBind(this, [](LinkRespinBoardView& board) {
        if (board.TMP_collectPointText) board.TMP_collectPointText->text = "";
    });
    // Without an animator no end callback would come, so the label is emptied at once. Otherwise
    // it keeps its text until the end animation is done.
    if (!animatorObj) return empty();
    animatorObj->PlayAnimation(collectEndAnimation, 0.0f, SymbolView::CallBack([empty](SymbolView*) { empty(); }));
}

void LinkRespinBoardView::DeactivatePanel() {
    if (panelObj) panelObj->SetActive(false);
}

LinkRespinBoardView* LinkRespinBoardViewMediator::Board() const {
    // The cast gives null for a missing view and for a plain counter alike, so the three forwards
    // below then do nothing.
    return dynamic_cast<LinkRespinBoardView*>(view.Get());
}

void LinkRespinBoardViewMediator::ShowCollectPointEffect() {
    if (LinkRespinBoardView* board = Board()) board->ShowCollectPointEffect();
}

void LinkRespinBoardViewMediator::HideCollectBoard() {
    if (LinkRespinBoardView* board = Board()) board->HideCollectBoard();
}

void LinkRespinBoardViewMediator::DeactivatePanel() {
    if (LinkRespinBoardView* board = Board()) board->DeactivatePanel();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkRespinBoardView, "Korvane.Slot.LinkRespinBoardView") {
    using Korvane::Slot::LinkRespinBoardView;
    type.Base<Korvane::Slot::LinkRespinTimesView>()
        .Field("mediator_Board", &LinkRespinBoardView::mediator_Board, {{"inject"}})
        .Field("TMP_collectPointText", &LinkRespinBoardView::TMP_collectPointText)
        .Field("collectEndAnimation", &LinkRespinBoardView::collectEndAnimation)
        .Field("collectPointEffectAnimation", &LinkRespinBoardView::collectPointEffectAnimation);
}
ENGINE_TYPE(Korvane::Slot::LinkRespinBoardViewMediator, "Korvane.Slot.LinkRespinBoardViewMediator") {
    using Korvane::Slot::LinkEvent;
    using Korvane::Slot::LinkRespinBoardViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::Slot::LinkRespinTimesMediator>()
        .Method("ShowCollectPointEffect", &LinkRespinBoardViewMediator::ShowCollectPointEffect,
                {L(LinkEvent::REQUEST_FIRST_COLLECT_POINT_EFFECT), L(LinkEvent::REQUEST_SHOW_LINK_COLLECT_EFFECT)})
        .Method("HideCollectBoard", &LinkRespinBoardViewMediator::HideCollectBoard,
                {L(LinkEvent::ON_LINK_COLLECT_COMPLETE)})
        .Method("DeactivatePanel", &LinkRespinBoardViewMediator::DeactivatePanel,
                {L(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL)});
}
