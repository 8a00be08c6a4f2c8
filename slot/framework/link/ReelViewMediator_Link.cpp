/*
 * Turns messages about reels, link data, wins and locks into calls on the link reel view, with the
 * data taken from the injected proxies. The table at the end ties each message to its handler. The
 * handlers fetch the view anew on each call and do nothing when it, or a proxy they need, is
 * absent. Data setup fills the reels before they roll, the two refresh handlers draw a screen at
 * rest, and the early-stop handlers either ask for a stop or switch the player's own stop on and
 * off.
 */
#include "slot/framework/link/ReelViewMediator_Link.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/LobbyToGameEvent.h"
#include "slot/framework/agent/LockEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/ReelView_Link.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

// Null when there is no view or it is not a link view, so callers test the result before use.
ReelView_Link* ReelViewMediator_Link::LinkView() const { return dynamic_cast<ReelView_Link*>(view.Get()); }

// ReelView_LinkGame::OnReadyToStop asks this to choose between releasing the first column and
// stopping the whole grid after a delay. Without a proxy the answer is false, which gives the
// normal release.
bool ReelViewMediator_Link::IsMiGrand() const { return linkProxy && linkProxy->isMiGrand; }

bool ReelViewMediator_Link::IsInLinkGame() const {
    return gameStateProxy && gameStateProxy->curScene == GameScene::Link;
}

void ReelViewMediator_Link::Register(IView* registered) {
    ReelViewMediator::Register(registered);
    // The framework's registration drew the plain screen; this one draws it with its values.
    if (view) RefreshReelByScreenSymbol();
}

// Draws the damping symbols if there are any, then takes one of three sources: the feature's last
// grid on the way back, the feature's grid inside the Link scene, or the reel proxy's screen
// elsewhere.
void ReelViewMediator_Link::RefreshReelByScreenSymbol() {
    ReelView_Link* reels = LinkView();
    if (!reels || !reelProxy) return;
    if (reelProxy->refreshScreenSymbol_DampingSymbol)
        reels->UpdateSymbol_DampingSymbol(*reelProxy->refreshScreenSymbol_DampingSymbol);
    // On the way back the grid goes out together with its value texts, and the reel proxy's own
    // screen is not drawn over it.
    if (linkProxy && gameStateProxy && gameStateProxy->backFromScene() == GameScene::Link) {
        reels->UpdateSymbol(linkProxy->refreshScreenSymbol, linkProxy->refreshScreenSymbolNumber);
        return;
    }
    // Inside the Link scene no texts are handed over. An empty grid leaves the cells as they are,
    // and the return keeps the base screen from being drawn instead.
    if (IsInLinkGame()) {
        if (linkProxy && !linkProxy->refreshScreenSymbol.empty())
            reels->ReelView::UpdateSymbol(linkProxy->refreshScreenSymbol);
        return;
    }
    if (reelProxy->refreshScreenSymbol) reels->ReelView::UpdateSymbol(*reelProxy->refreshScreenSymbol);
}

// Draws the reels from their stops, with value texts when the link proxy has some and plain
// otherwise.
void ReelViewMediator_Link::RefreshReelByStripPosWithLinkSymbolMultiple() {
    ReelView_Link* reels = LinkView();
    if (!reels || !reelProxy || !reelProxy->refreshStripPos) return;
    if (linkProxy && !linkProxy->refreshScreenSymbolNumber.empty()) {
        // Back from the feature the screen refresh draws its last grid; the stops would undo it.
        if (gameStateProxy && gameStateProxy->preScene == GameScene::Link) return;
        reels->UpdateSymbol(*reelProxy->refreshStripPos, linkProxy->refreshScreenSymbolNumber);
        return;
    }
    reels->ReelView::UpdateSymbol(*reelProxy->refreshStripPos);
}

// Goes through DoEmgStopLink, so the press does nothing while the feature has switched the early
// stop off.
void ReelViewMediator_Link::OnSpinButtonDown() {
    if (ReelView_Link* reels = LinkView()) reels->DoEmgStopLink();
}

// Calls DoEmgStop directly: this request works even while canEmgStopByTouch is false.
void ReelViewMediator_Link::RequestEmgStop() {
    if (view) view->DoEmgStop();
}

// The flag stays off until RequestEnableEmgStop sets it again. Both requests are dropped outside
// the Link scene, so the enabling one has to arrive before the scene changes.
void ReelViewMediator_Link::RequestDisableEmgStop() {
    if (ReelView_Link* reels = LinkView(); reels && IsInLinkGame()) reels->SetEmgStopByTouch(false);
}

void ReelViewMediator_Link::RequestEnableEmgStop() {
    if (ReelView_Link* reels = LinkView(); reels && IsInLinkGame()) reels->SetEmgStopByTouch(true);
}

// Before any spin record is used, all reels start the shown values at entry 0 of the strip.
void ReelViewMediator_Link::OnLinkInitBaseGameDataSetup() {
    if (ReelView_Link* reels = LinkView(); reels && linkProxy)
        reels->SetLinkShowData(linkProxy->GetMultipleStripForShowOnReel(), std::vector<int32_t>(5, 0));
}

void ReelViewMediator_Link::OnLinkDataSetup() {
    ReelView_Link* reels = LinkView();
    if (!reels || !linkProxy) return;
    // Without a data source the stop list is empty. No reel then finds its stop, and
    // DrawEnteringSymbol brings value symbols in without a text.
    reels->SetLinkData(reelDataSource ? reelDataSource->rngInfo() : std::vector<int32_t>(),
                       Texts(linkProxy->GetOriginalSymbolText()), IsInLinkGame());
    // A record without start indices starts every reel's shown values at the strip's head.
    reels->SetLinkShowData(linkProxy->GetMultipleStripForShowOnReel(),
                           linkProxy->GetThisRoundMultipleRNG().value_or(std::vector<int32_t>()));
}

// Lifts the freeze only while the data source reports the guide; at other times the notice changes
// nothing.
void ReelViewMediator_Link::OnUnsuspend() {
    if (!view || !reelDataSource || !reelDataSource->isInGuide()) return;
    view->SetfreezeWhenItemAppear(false);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelViewMediator_Link, "Korvane.Slot.ReelViewMediator_Link") {
    using Korvane::Slot::LinkEvent;
    using Korvane::Slot::ReelEvent;
    using Korvane::Slot::ReelViewMediator_Link;
    using L = MessageListenerAttribute;
    // OnWinClear answers two messages, so a collect request clears the win just as a normal clear
    // does; the cast picks the overload without arguments. OnSuspend gets an empty handler.
    type.Base<Korvane::Slot::ReelViewMediator>()
        .Field("linkProxy", &ReelViewMediator_Link::linkProxy, {{"inject"}})
        .Field("gameStateProxy", &ReelViewMediator_Link::gameStateProxy, {{"inject"}})
        .Method("RefreshReelByScreenSymbol", &ReelViewMediator_Link::RefreshReelByScreenSymbol,
                {L(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL)})
        // Registered again under the framework's names: these replace its handlers.
        .Method("RefreshReelByStripPos", &ReelViewMediator_Link::RefreshReelByStripPosWithLinkSymbolMultiple,
                {L(ReelEvent::REFRESH_REEL_BY_STRIP_POS)})
        .Method("OnSpinButtonDown", &ReelViewMediator_Link::OnSpinButtonDown, {L(Korvane::Slot::UIEvent::ON_SPIN_DOWN)})
        .Method("OnSuspend", &ReelViewMediator_Link::IgnoreSuspend)
        .Method("OnUnsuspend", &ReelViewMediator_Link::OnUnsuspend, {L(Korvane::Slot::LockEvent::ON_UNSUSPEND)})
        .Method("OnWinClear", static_cast<void (ReelViewMediator_Link::*)()>(&ReelViewMediator_Link::OnWinClear),
                {L(LinkEvent::REQUEST_LINK_COLLECT), L(Korvane::Slot::WinEvent::ON_CLEAR_WIN)})
        .Method("RequestEmgStop", &ReelViewMediator_Link::RequestEmgStop,
                {L(LinkEvent::REQUEST_EMGSTOP_WHEN_HIT_GRAND)})
        .Method("RequestDisableEmgStop", &ReelViewMediator_Link::RequestDisableEmgStop,
                {L(LinkEvent::REQUEST_DISABLE_EMGSTOP)})
        .Method("RequestEnableEmgStop", &ReelViewMediator_Link::RequestEnableEmgStop,
                {L(LinkEvent::REQUEST_ENABLE_EMGSTOP)})
        .Method("OnLinkInitBaseGameDataSetup", &ReelViewMediator_Link::OnLinkInitBaseGameDataSetup,
                {L(LinkEvent::ON_LINK_INIT_DATA_SETUP)})
        .Method("OnLinkDataSetup", &ReelViewMediator_Link::OnLinkDataSetup, {L(LinkEvent::ON_LINK_DATA_SETUP)});
}
