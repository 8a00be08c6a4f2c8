/*
 * Plays the full-win presentations and tells the rest of the game when they are over. The view
 * registers with its mediator while enabled and sends its messages through the mediator's
 * listener. A base full win ends after a fixed delay, whereas the mixed win and the nine sevens
 * hand their closing messages to PlayThen as a callback. HideFullWin undoes a base full win.
 */
#include "slot/games/Quibbert/FullWinView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/FeatureProxy.h"
#include "slot/games/Quibbert/FullWinMediator.h"
#include "slot/games/Quibbert/SymbolSprites.h"

namespace {
namespace Q = Korvane::Slot::Quibbert;

}  // namespace

namespace Korvane::Slot::Quibbert {

// Full win.

void FullWinView::Awake() { Injector::Inject(this); }

void FullWinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FullWinView::OnDisable() {
    // The delayed callback captures this view, so it is killed before the view leaves the
    // mediator; ON_FULLWIN_DONE is then not sent for that win.
    if (done_) done_.Kill();
    done_ = {};
    if (mediator) mediator->Deregister(this);
}

void FullWinView::Broadcast(const char* name) {
    if (mediator && mediator->listener) mediator->listener->Broadcast(name);
}

void FullWinView::PlayBaseFullWin(int32_t id) {
    // Ids from `empty` upward have no symbol of their own to show and take the mixed presentation,
    // which leaves `showing` as it was.
    if (id >= static_cast<int32_t>(SymbolID::empty)) return ShowMixFullWin(id);
    if (soundService && !fullWinSoundClip.empty()) soundService->PlayFX(fullWinSoundClip);
    showing = true;
    if (lockSymbolView) {
        lockSymbolView->SetForeground(SpriteOf(baseSymbolSetting, id));
        lockSymbolView->Setid(id);
        lockSymbolView->PlayAnimation(id, 0);
    }
    // The thresholds are tested from the highest down, so each branch covers the ids below the one
    // before it. An id that passes none of them plays no clip on symbolView, yet the delay below
    // still reports the win done.
    if (id >= static_cast<int32_t>(SymbolID::M6)) {
        if (symbolView) symbolView->PlayAnimation(WithId(baseFullWin, 1), 0);
    } else if (id >= static_cast<int32_t>(SymbolID::M3)) {
        if (symbolView) symbolView->PlayAnimation(WithId(baseFullWin, 2), 0);
    } else if (id >= static_cast<int32_t>(SymbolID::M1)) {
        Broadcast(FeatureEvent::REQUEST_SHOW_COLOR_SEVEN_BACKGROUND);
        if (symbolView) symbolView->PlayAnimation(WithId(baseFullWin, 3), 0);
    }
    // A new win replaces a delay that is still running, so two quick calls give one
    // ON_FULLWIN_DONE, timed from the second.
    if (done_) done_.Kill();
    done_ = engine::Tweens::DelayedCall(delayFullWinTime, [this] {
        // Cleared before the broadcast, because a listener may start another full win and store a
        // new delay here, which clearing afterwards would lose.
        done_ = {};
        Broadcast(FeatureEvent::ON_FULLWIN_DONE);
    });
}

void FullWinView::ShowMixFullWin(int32_t idx) {
    if (soundService && !mixFullWinSoundClip.empty()) soundService->PlayFX(mixFullWinSoundClip);
    // The last digit of the index picks the state and wraps at the list's length: 13 gives 3,
    // which is entry 3 of four states but entry 1 of two. An empty list gives an empty state name
    // and avoids a division by zero.
    const std::string state =
        mixFullWin.empty() ? std::string() : mixFullWin[static_cast<size_t>(idx % 10) % mixFullWin.size()];
    PlayThen(symbolView.Get(), state, [this] { Broadcast(FeatureEvent::ON_FULLWIN_DONE); });
}

void FullWinView::HideFullWin() {
    // PlayBaseFullWin sets the flag, so a second hide, or one with no base full win before it,
    // plays nothing.
    if (!showing) return;
    showing = false;
    if (symbolView) symbolView->PlayAnimation(hideFullWin, 0);
}

void FullWinView::PlayFullSeven() {
    if (soundService && !fullSevenSoundClip.empty()) soundService->PlayFX(fullSevenSoundClip);
    PlayThen(symbolView.Get(), fullWinLucky7, [this] {
        Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
        Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
        Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
    });
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::FullWinView, "Korvane.Slot.Quibbert.FullWinView") {
    using V = Q::FullWinView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("symbolView", &V::symbolView)
        .Field("lockSymbolView", &V::lockSymbolView)
        .Field("baseSymbolSetting", &V::baseSymbolSetting)
        .Field("delayFullWinTime", &V::delayFullWinTime)
        .Field("fullWinSoundClip", &V::fullWinSoundClip)
        .Field("fullSevenSoundClip", &V::fullSevenSoundClip)
        .Field("mixFullWinSoundClip", &V::mixFullWinSoundClip)
        .Field("baseFullWin", &V::baseFullWin)
        .Field("hideFullWin", &V::hideFullWin)
        .Field("fullWinLucky7", &V::fullWinLucky7)
        .Field("mixFullWin", &V::mixFullWin);
}
